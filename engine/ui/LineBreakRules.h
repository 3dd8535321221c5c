#pragma once

namespace engine {

// Where a line of text may end besides blanks. Chinese and Japanese set no blanks between words,
// so a line may end between any two of their characters, except before a closing mark or
// punctuation and after an opening mark or currency sign.
class LineBreakRules {
public:
    // Closing marks and punctuation.
    static bool MayNotStartLine(char32_t c);
    // Opening marks, currency signs, the blank and "#".
    static bool MayNotEndLine(char32_t c);
    // A mark that stays on the character before it: accents, Thai vowels and tone marks, Hangul
    // vowels and finals, joiners, variation selectors, kana voicing marks.
    static bool ClingsToPrevious(char32_t c);
    // Ideographs, kana and the full-width forms: a line may end on either side of them.
    static bool BreaksAround(char32_t c);
    // Between two characters of a word, as the lists allow.
    static bool MayBreakBetween(char32_t before, char32_t after);

    static constexpr char32_t kZeroWidthSpace = 0x200B;
};

}  // namespace engine
