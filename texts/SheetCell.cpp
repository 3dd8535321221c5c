/*
 * Turns raw sheet cells into stored values: white space comes off both ends, and number cells
 * become 32-bit integers. A number passes through stages that work on one shrinking view: Trim,
 * ConsumeSign for the sign and currency mark, WholeDigits for a plain run of digits, and a range
 * check in ParseWhole. Any later stage may give up with an empty optional, which ToInt turns into
 * a log line and 0. Trimming copies nothing, so its result points into the caller's text.
 */
#include "texts/SheetCell.h"

#include <charconv>
#include <optional>
#include <string>

#include "engine/util/Log.h"

namespace {

// The UTF-8 forms of Unicode's white space: the ASCII ones, U+0085, U+00A0, U+1680, U+2000 to
// U+200A, U+2028, U+2029, U+202F, U+205F and U+3000.
bool IsWhiteSpace(std::string_view c) {
    // Compared as unsigned, since plain char may be signed and would then never equal 0xC2 or
    // 0xE2.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(c[i]); };
    switch (c.size()) {
        case 1: return c[0] == ' ' || (c[0] >= '\t' && c[0] <= '\r');
        case 2: return byte(0) == 0xC2 && (byte(1) == 0x85 || byte(1) == 0xA0);
        case 3:
            if (byte(0) == 0xE1) return byte(1) == 0x9A && byte(2) == 0x80;
            if (byte(0) == 0xE3) return byte(1) == 0x80 && byte(2) == 0x80;
            if (byte(0) != 0xE2) return false;
            if (byte(1) == 0x81) return byte(2) == 0x9F;
            return byte(1) == 0x80 &&
                   ((byte(2) >= 0x80 && byte(2) <= 0x8A) || byte(2) == 0xA8 || byte(2) == 0xA9 || byte(2) == 0xAF);
        default: return false;
    }
}

// The length of the white-space character that starts or ends the text, 0 when there is none.
std::size_t LeadingWhiteSpace(std::string_view text) {
    for (std::size_t n = 1; n <= 3 && n <= text.size(); ++n) {
        if (IsWhiteSpace(text.substr(0, n))) return n;
    }
    return 0;
}

std::size_t TrailingWhiteSpace(std::string_view text) {
    // A short try cannot cut into a longer character: the closing bytes of a UTF-8 character are
    // never ASCII and never the lead byte 0xC2.
    for (std::size_t n = 1; n <= 3 && n <= text.size(); ++n) {
        if (IsWhiteSpace(text.substr(text.size() - n))) return n;
    }
    return 0;
}

constexpr std::string_view kCurrencySign = "\u00A4";

bool Consume(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

bool ConsumeBack(std::string_view& text, std::string_view suffix) {
    if (!text.ends_with(suffix)) return false;
    text.remove_suffix(suffix.size());
    return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The sign of a cell: at most one of a leading sign, a trailing sign or parentheses.
std::optional<bool> ConsumeSign(std::string_view& text) {
    int signs = 0;
    bool negative = false;
    // The parentheses come off first and count as a minus, so "(5)" is -5, while "(-5)" counts two
    // signs and is refused.
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
        text = text.substr(1, text.size() - 2);
        ++signs, negative = true;
    }
    // The mark may stand outside or inside the sign, "¤-5" or "-¤5", so it is looked for both
    // before and after the sign is taken; each look removes one at most.
    Consume(text, kCurrencySign) || ConsumeBack(text, kCurrencySign);
    if (Consume(text, "-")) ++signs, negative = true;
    else if (Consume(text, "+")) ++signs;
    if (ConsumeBack(text, "-")) ++signs, negative = true;
    else if (ConsumeBack(text, "+")) ++signs;
    Consume(text, kCurrencySign) || ConsumeBack(text, kCurrencySign);
    if (signs > 1) return std::nullopt;
    return negative;
}

// The digits of a number written with groups, a fraction and an exponent, shifted to a whole
// number; none when the number has a fraction that is not zero.
std::optional<std::string> WholeDigits(std::string_view text) {
    std::string digits;
    std::size_t i = 0;
    bool sawDigit = false;
    // Commas are dropped wherever they follow a digit, with no check for groups of three: "1,2,3"
    // reads as 123, but ",5" fails.
    for (; i < text.size() && (IsDigit(text[i]) || (text[i] == ',' && sawDigit)); ++i) {
        if (text[i] != ',') digits += text[i], sawDigit = true;
    }
    std::string fraction;
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && IsDigit(text[i]); ++i) fraction += text[i];
    }
    if (!sawDigit && fraction.empty()) return std::nullopt;
    long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negative = false;
        // The sign is taken by hand because from_chars does not accept a leading "+".
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
        const auto [end, error] = std::from_chars(text.data() + i, text.data() + text.size(), exponent);
        if (error != std::errc() || end == text.data() + i) return std::nullopt;
        i = static_cast<std::size_t>(end - text.data());
        if (negative) exponent = -exponent;
    }
    // Leftover characters refuse the cell, and the cap of 20 bounds the zeros appended below.
    if (i != text.size() || exponent > 20 || exponent < -100) return std::nullopt;
    digits += fraction;
    // "1,234.50e1" gives digits "123450" and shift 1 - 2 = -1, so one zero is popped and "12345"
    // remains. "1.5" would have to pop a 5 and is refused.
    long shift = exponent - static_cast<long>(fraction.size());
    for (; shift > 0; --shift) digits += '0';
    for (; shift < 0; ++shift) {
        if (digits.empty() || digits.back() != '0') return std::nullopt;
        digits.pop_back();
    }
    return digits;
}

std::optional<std::int32_t> ParseWhole(std::string_view cell) {
    std::string_view text = SheetCell::Trim(cell);
    const auto negative = ConsumeSign(text);
    if (!negative) return std::nullopt;
    const auto digits = WholeDigits(text);
    if (!digits) return std::nullopt;
    std::string_view magnitude = *digits;
    while (magnitude.size() > 1 && magnitude.front() == '0') magnitude.remove_prefix(1);
    // ".0" has no digit left once its zero is popped, and still means 0.
    if (magnitude.empty()) return 0;
    // The sign is applied in 64 bits before the range check, so -2147483648 is accepted although
    // its magnitude does not fit in 32.
    long long value = 0;
    const auto [end, error] = std::from_chars(magnitude.data(), magnitude.data() + magnitude.size(), value);
    if (error != std::errc() || end != magnitude.data() + magnitude.size()) return std::nullopt;
    if (*negative) value = -value;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace

std::string_view SheetCell::Trim(std::string_view cell) {
    while (const std::size_t n = LeadingWhiteSpace(cell)) cell.remove_prefix(n);
    while (const std::size_t n = TrailingWhiteSpace(cell)) cell.remove_suffix(n);
    return cell;
}

std::int32_t SheetCell::ToInt(std::string_view column, std::string_view cell) {
    if (const auto value = ParseWhole(cell)) return *value;
    engine::Log::Error("Failed To Convert " + std::string(column) + " string: " + std::string(cell) + " to int");
    return 0;
}
