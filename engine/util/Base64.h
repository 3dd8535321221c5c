#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Standard alphabet with padding.
std::string EncodeBase64(std::span<const std::uint8_t> bytes);

// Strict: nothing for a length that is not a multiple of four, a character outside the alphabet
// (white space included), padding anywhere but the end, or padding bits that are not zero.
std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text);

}  // namespace engine
