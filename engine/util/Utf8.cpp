/*
 * Decodes, encodes, trims and changes the case of UTF-8 text, one code point at a time. Functions
 * that take UTF-8 walk it with NextCodePoint, which moves the index by at least one byte per call,
 * so their loops end on broken input too. Functions that write UTF-8 go through AppendUtf8, which
 * replaces values that cannot be encoded. The one piece of shared state is the locale for case
 * mapping, created on first use.
 */
#include "engine/util/Utf8.h"

#include <locale.h>
#include <wctype.h>

#include "engine/util/Log.h"

namespace engine {
namespace {

// Reads one code point at i and moves past it. A broken sequence gives U+FFFD and consumes its
// longest valid start only, so the byte that broke it is read again as the next character.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;

    int continuation = 0;
    char32_t codePoint = 0;
    // The allowed range of the next byte. Some lead bytes narrow it for the second byte, which is
    // enough to shut out overlong forms, surrogates and values past U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    // C0 and C1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuation = 1;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuation = 2;
        codePoint = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuation = 3;
        codePoint = lead & 0x07;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
    } else {
        // A stray continuation byte or an impossible lead is consumed alone.
        return kReplacementCharacter;
    }
    for (int k = 0; k < continuation; ++k) {
        if (i >= text.size()) return kReplacementCharacter;
        const auto byte = static_cast<unsigned char>(text[i]);
        // i still points at the offending byte, so E2 28 gives U+FFFD and then "(".
        if (byte < low || byte > high) return kReplacementCharacter;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        codePoint = codePoint << 6 | (byte & 0x3F);
        ++i;
        // Later continuation bytes have the full range again.
        low = 0x80;
        high = 0xBF;
    }
    return codePoint;
}

bool IsScalarValue(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

// The first byte carries the length mark and the top bits, each further byte six bits: U+20AC
// becomes E2 82 AC. Surrogates and values past U+10FFFF are replaced before the length is chosen.
void AppendUtf8(std::string& out, char32_t c) {
    if (!IsScalarValue(c)) c = kReplacementCharacter;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

// The C.UTF-8 locale ships with the C library; without it only ASCII changes case.
locale_t CaseLocale() {
    // Made once and kept for the life of the process. A failed attempt is kept as well, so the
    // warning appears once.
    static const locale_t locale = [] {
        locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
        if (!l) Log::Warning("Utf8: the C.UTF-8 locale is missing, case mapping covers ASCII only");
        return l;
    }();
    return locale;
}

std::string MapCodePoints(std::string_view text, char32_t (*ascii)(char32_t), wint_t (*map)(wint_t, locale_t)) {
    std::string out;
    // Only a first guess: a broken byte grows to the three bytes of U+FFFD, and a mapped character
    // may differ in length.
    out.reserve(text.size());
    const locale_t locale = CaseLocale();
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = NextCodePoint(text, i);
        // ASCII skips the locale tables. Without a locale every character takes the ascii
        // function, which returns non-ASCII unchanged.
        AppendUtf8(out, c < 0x80 || !locale ? ascii(c) : static_cast<char32_t>(map(static_cast<wint_t>(c), locale)));
    }
    return out;
}

char32_t AsciiUpper(char32_t c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }
char32_t AsciiLower(char32_t c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    // The byte count is an upper bound, as each code point uses at least one byte.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) out += NextCodePoint(text, i);
    return out;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t c : codePoints) AppendUtf8(out, c);
    return out;
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = NextCodePoint(text, i);
        if (c < 0x10000) {
            out += static_cast<char16_t>(c);
        } else {
            // The 20 bits left after subtracting 0x10000 are split in halves: U+1F600 leaves
            // 0xF600, which gives D83D and DE00.
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        // A high surrogate pairs only with a low one right after it. Otherwise it is written alone
        // and the next unit is read on its own.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (char32_t{text[i + 1]} - 0xDC00));
            ++i;
        } else {
            AppendUtf8(out, unit);  // a lone surrogate becomes U+FFFD there
        }
    }
    return out;
}

std::size_t CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) NextCodePoint(text, i);
    return count;
}

std::string Trim(std::string_view text) {
    // begin == text.size() means that no visible character has been found yet; if it stays so, the
    // result is empty.
    std::size_t begin = text.size(), end = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        if (!IsWhiteSpace(NextCodePoint(text, i))) {
            if (begin == text.size()) begin = start;
            // Moves past each visible character, so it ends up after the last one: "  a b " gives
            // begin 2 and end 5. Broken bytes count as visible and are copied unchanged.
            end = i;
        }
    }
    return begin < end ? std::string(text.substr(begin, end - begin)) : std::string();
}

std::string ToUpperInvariant(std::string_view text) { return MapCodePoints(text, AsciiUpper, towupper_l); }
std::string ToLowerInvariant(std::string_view text) { return MapCodePoints(text, AsciiLower, towlower_l); }

}  // namespace engine
