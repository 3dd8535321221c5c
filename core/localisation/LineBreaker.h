#pragma once

#include <string>
#include <string_view>

// Break opportunities for Chinese, Korean and Thai texts, whose long runs without blanks a label
// could not wrap otherwise. Counts in UTF-16 units, as the texts were measured.
class LineBreaker {
public:
    // A blank between a closing mark and an opening mark that follows it from the 13th unit on;
    // then every run between blanks longer than 16 units is cut into equal parts, the remainder
    // in the last, by a zero-width space: a place to wrap that shows nothing. A cut never falls
    // before a mark or inside a surrogate pair: it moves on past them, so a Thai vowel or tone
    // mark stays on its letter.
    static std::string BreakLines(std::string_view rowText);
};
