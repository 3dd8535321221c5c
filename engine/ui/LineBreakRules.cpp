/*
 * Decides whether a line may end between two neighbouring characters of a word. MayBreakBetween
 * first asks whether either one belongs to a script that breaks without blanks, then lets the two
 * lists and the clinging marks veto the break. The functions are pure lookups on code points and
 * keep no state.
 */
#include "engine/ui/LineBreakRules.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

// Neither list is sorted, so the lookup has to be linear. The sizes are written out and must grow
// with the entries.
constexpr std::array<char32_t, 52> kMayNotStartLine{
    0x0029, 0x005D, 0xFF5D, 0x3015, 0x3009, 0x300B, 0x300D, 0x300F, 0x3011, 0x3019, 0x3017, 0x301F, 0x2019,
    0x201D, 0xFF60, 0x00BB, 0x30FD, 0x2010, 0x30A0, 0x2013, 0x301C, 0x003F, 0x0021, 0x203C, 0x2047, 0x2048,
    0x2049, 0x30FB, 0x3001, 0x0025, 0x002C, 0x002E, 0x003A, 0x003B, 0x3002, 0xFF01, 0xFF1F, 0xFF3D, 0xFF09,
    0xFF1A, 0xFF1B, 0xFF1D, 0x007D, 0x00A2, 0x00B0, 0x2020, 0x2021, 0x2103, 0x3006, 0xFF05, 0xFF0C, 0xFF0E,
};

constexpr std::array<char32_t, 36> kMayNotEndLine{
    0x0028, 0x005B, 0xFF5B, 0x3014, 0x3008, 0x300A, 0x300C, 0x300E, 0x3010, 0x3018, 0x3016, 0x301D,
    0x2018, 0x201C, 0xFF5F, 0x00AB, 0x0024, 0x2014, 0x2026, 0x2025, 0xFF3B, 0xFF08, 0x007B, 0x00A3,
    0x00A5, 0x3005, 0x3007, 0x3009, 0x300B, 0x300D, 0xFF04, 0xFF60, 0xFFE5, 0xFFE6, 0x0020, 0x0023,
};

template <std::size_t N>
bool In(const std::array<char32_t, N>& list, char32_t c) {
    return std::find(list.begin(), list.end(), c) != list.end();
}

}  // namespace

// These ranges matter even beside kana: the voicing marks at 0x3099 also fall inside BreaksAround,
// so without this test a line could end between a kana and its mark.
bool LineBreakRules::ClingsToPrevious(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) ||
           (c >= 0x0E47 && c <= 0x0E4E) || (c >= 0x1160 && c <= 0x11FF) || c == 0x200C || c == 0x200D ||
           (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x3099 && c <= 0x309A);
}

bool LineBreakRules::MayNotStartLine(char32_t c) { return In(kMayNotStartLine, c); }

bool LineBreakRules::MayNotEndLine(char32_t c) { return In(kMayNotEndLine, c); }

// Hangul syllables lie outside these ranges, so no break is allowed between two of them.
bool LineBreakRules::BreaksAround(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FDF) ||   // radicals
           (c >= 0x3000 && c <= 0x30FF) ||   // CJK punctuation, hiragana, katakana
           (c >= 0x31F0 && c <= 0x31FF) ||   // small katakana
           (c >= 0x3400 && c <= 0x4DBF) ||   // ideographs, extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||   // ideographs
           (c >= 0xF900 && c <= 0xFAFF) ||   // compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) ||   // full-width and half-width forms
           (c >= 0x20000 && c <= 0x3FFFF);  // ideographs, extensions B on
}

// One breaking character is enough: "a" followed by an ideograph may split, "a" followed by "b"
// may not. An ideograph before 0x3001 stays with it, since that mark may not start a line.
bool LineBreakRules::MayBreakBetween(char32_t before, char32_t after) {
    if (!BreaksAround(before) && !BreaksAround(after)) return false;
    return !ClingsToPrevious(after) && !MayNotStartLine(after) && !MayNotEndLine(before);
}

}  // namespace engine
