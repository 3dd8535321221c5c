#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 text helpers. Text that is not valid UTF-8 never breaks them: each broken sequence reads
// as one U+FFFD.
namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

std::u32string DecodeUtf8(std::string_view text);
// Surrogates and values past U+10FFFF are written as U+FFFD.
std::string EncodeUtf8(std::u32string_view codePoints);

// Line breaking counts and inserts in UTF-16 units; astral characters take two.
std::u16string Utf8ToUtf16(std::string_view text);
// An unpaired surrogate is written as U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

std::size_t CodePointCount(std::string_view text);

// Strips every Unicode White_Space character (tabs, line breaks, U+0085, no-break spaces, the
// U+2000 block, ideographic space...) from both ends; the inside is left as it is.
std::string Trim(std::string_view text);

// Culture-independent simple case mapping of every script Unicode maps one to one (Latin,
// Greek, Cyrillic, Armenian, Georgian, Cherokee, Deseret...), through the C library's C.UTF-8
// tables. Characters whose upper or lower form is more than one character (ß, ŉ) stay as they are.
std::string ToUpperInvariant(std::string_view text);
std::string ToLowerInvariant(std::string_view text);

}  // namespace engine
