/*
 * Builds the text from the lowest digit up, with a comma before each further group of three, and
 * reverses it at the end.
 */
#include "engine/util/NumberFormat.h"

#include <algorithm>

namespace engine {

std::string GroupDigits(std::int64_t value) {
    // The magnitude in unsigned arithmetic, so INT64_MIN needs no negation.
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string text;
    int digits = 0;
    // The body runs once even for 0, which gives "0".
    do {
        if (digits > 0 && digits % 3 == 0) text += ',';
        text += static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
        ++digits;
    } while (magnitude > 0);
    // Appended last so that the reversal puts it first.
    if (value < 0) text += '-';
    std::reverse(text.begin(), text.end());
    return text;
}

std::string GroupDigitsBlankForZero(std::int64_t value) { return value == 0 ? std::string() : GroupDigits(value); }

}  // namespace engine
