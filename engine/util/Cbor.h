#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>

namespace engine {

// CBOR from outside, read without ever throwing: the value, or nothing with *error (when given) set.
// The data's shape is checked before it is built, so a container nested deeper than maxDepth, or one
// that claims more entries than the data has bytes, is refused without reserving or recursing for it.
std::optional<nlohmann::json> ParseCbor(std::span<const std::uint8_t> bytes, int maxDepth,
                                        std::string* error = nullptr);

}  // namespace engine
