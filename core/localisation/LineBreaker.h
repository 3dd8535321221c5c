#pragma once

#include <string>
#include <string_view>

// Blanks where a label may wrap a Chinese, Korean or Thai text, which has few or none of its own
// (labels wrap at blanks only). Counts in UTF-16 units, as the texts were measured.
class LineBreaker {
public:
    // A blank between a closing mark and an opening mark that follows it from the 13th unit on;
    // then every run between blanks longer than 16 units is cut into equal parts, the remainder
    // in the last. A cut never falls before a combining mark or inside a surrogate pair: it moves
    // on past them, so a Thai vowel or tone mark stays on its letter.
    static std::string BreakLines(std::string_view rowText);
};
