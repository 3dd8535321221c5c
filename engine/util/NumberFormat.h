#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Whole numbers in groups of three with "," between them: 1234567 -> "1,234,567", -1234 -> "-1,234",
// 0 -> "0" (the "###,##0" pattern).
std::string GroupDigits(std::int64_t value);

// The "###,###" pattern of coin and score counters: as GroupDigits, but zero prints nothing.
std::string GroupDigitsBlankForZero(std::int64_t value);

}  // namespace engine
