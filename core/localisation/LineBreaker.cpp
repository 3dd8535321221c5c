/*
 * Adds places to wrap in two passes: a blank goes between certain neighbouring marks, then the
 * runs between blanks are cut with zero-width spaces. The order matters, since blanks from the
 * first pass shorten the runs measured in the second. Text is converted to UTF-16 for this and
 * back to UTF-8 at the end.
 */
#include "core/localisation/LineBreaker.h"

#include <algorithm>

#include "engine/ui/LineBreakRules.h"
#include "engine/util/Utf8.h"

namespace {

constexpr std::size_t kLongestRun = 16;
constexpr std::size_t kFirstBracketBreak = 12;

// A unit that must stay with the one before it: a mark or the second half of a surrogate pair.
bool ClingsToPrevious(char16_t c) {
    return engine::LineBreakRules::ClingsToPrevious(c) || (c >= 0xDC00 && c <= 0xDFFF);
}

void SpaceBracketsApart(std::u16string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t j = i + 1;
        if (engine::LineBreakRules::MayNotStartLine(text[i]) && j < text.size() && j >= kFirstBracketBreak &&
            engine::LineBreakRules::MayNotEndLine(text[j])) {
            // With the closing mark at 11, the blank lands at 12, the opening mark moves to 13 and
            // the scan resumes at 14.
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
    // A run of 40 units gives 3 parts of 13: cuts fall at 13 and 26, and the last part takes 14.
    const std::size_t part = length / parts;
    std::u16string cut;
    std::size_t from = 0;
    for (std::size_t k = 1; k < parts; ++k) {
        // Marks may have pushed the previous cut past this position; from + 1 keeps the part from
        // being empty.
        std::size_t at = std::max(k * part, from + 1);
        while (at < length && ClingsToPrevious(run[at])) ++at;
        // Only clinging units were left, so the rest stays whole.
        if (at >= length) break;
        cut.append(run.substr(from, at - from));
        cut += static_cast<char16_t>(engine::LineBreakRules::kZeroWidthSpace);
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
