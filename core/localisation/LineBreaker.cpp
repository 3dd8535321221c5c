#include "core/localisation/LineBreaker.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/util/Utf8.h"

namespace {

// Characters that may not begin a line: closing marks and punctuation.
constexpr std::array<char16_t, 52> kFollowingCharacters{
    0x0029, 0x005D, 0xFF5D, 0x3015, 0x3009, 0x300B, 0x300D, 0x300F, 0x3011, 0x3019, 0x3017, 0x301F, 0x2019,
    0x201D, 0xFF60, 0x00BB, 0x30FD, 0x2010, 0x30A0, 0x2013, 0x301C, 0x003F, 0x0021, 0x203C, 0x2047, 0x2048,
    0x2049, 0x30FB, 0x3001, 0x0025, 0x002C, 0x002E, 0x003A, 0x003B, 0x3002, 0xFF01, 0xFF1F, 0xFF3D, 0xFF09,
    0xFF1A, 0xFF1B, 0xFF1D, 0x007D, 0x00A2, 0x00B0, 0x2020, 0x2021, 0x2103, 0x3006, 0xFF05, 0xFF0C, 0xFF0E,
};

// Characters that may not end a line: opening marks, currency signs, the blank and "#".
constexpr std::array<char16_t, 36> kLeadingCharacters{
    0x0028, 0x005B, 0xFF5B, 0x3014, 0x3008, 0x300A, 0x300C, 0x300E, 0x3010, 0x3018, 0x3016, 0x301D,
    0x2018, 0x201C, 0xFF5F, 0x00AB, 0x0024, 0x2014, 0x2026, 0x2025, 0xFF3B, 0xFF08, 0x007B, 0x00A3,
    0x00A5, 0x3005, 0x3007, 0x3009, 0x300B, 0x300D, 0xFF04, 0xFF60, 0xFFE5, 0xFFE6, 0x0020, 0x0023,
};

constexpr std::size_t kLongestRun = 16;
constexpr std::size_t kFirstBracketBreak = 12;

template <std::size_t N>
bool In(const std::array<char16_t, N>& list, char16_t c) {
    return std::find(list.begin(), list.end(), c) != list.end();
}

// A unit that must stay with the one before it: a combining mark (Latin accents, Thai vowels
// above and below and tone marks) or the second half of a surrogate pair.
bool ClingsToPrevious(char16_t c) {
    return (c >= 0x0300 && c <= 0x036F) || c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) ||
           (c >= 0x0E47 && c <= 0x0E4E) || (c >= 0xDC00 && c <= 0xDFFF);
}

void SpaceBracketsApart(std::u16string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t j = i + 1;
        if (In(kFollowingCharacters, text[i]) && j < text.size() && j >= kFirstBracketBreak &&
            In(kLeadingCharacters, text[j])) {
            text.insert(j, 1, u' ');
            i += 3;
        } else {
            ++i;
        }
    }
}

// A run longer than 16 units cut into n + 1 parts of p units (n = L / 16, p = L / (n + 1)).
std::u16string CutRun(std::u16string_view run) {
    const std::size_t length = run.size();
    if (length <= kLongestRun) return std::u16string(run);
    const std::size_t parts = length / kLongestRun + 1;
    const std::size_t part = length / parts;
    std::u16string cut;
    std::size_t from = 0;
    for (std::size_t k = 1; k < parts; ++k) {
        std::size_t at = std::max(k * part, from + 1);
        while (at < length && ClingsToPrevious(run[at])) ++at;
        if (at >= length) break;
        cut.append(run.substr(from, at - from));
        cut += u' ';
        from = at;
    }
    cut.append(run.substr(from));
    return cut;
}

}  // namespace

std::string LineBreaker::BreakLines(std::string_view rowText) {
    std::u16string text = engine::Utf8ToUtf16(rowText);
    SpaceBracketsApart(text);
    std::u16string broken;
    std::size_t start = 0;
    while (true) {
        const std::size_t blank = text.find(u' ', start);
        const std::size_t end = blank == std::u16string::npos ? text.size() : blank;
        broken += CutRun(std::u16string_view(text).substr(start, end - start));
        if (blank == std::u16string::npos) break;
        broken += u' ';
        start = blank + 1;
    }
    return engine::Utf16ToUtf8(broken);
}
