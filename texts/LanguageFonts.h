#pragma once

#include <span>
#include <string_view>

// One face of a font file (a collection holds several, by index).
struct FontFace {
    std::string_view path;
    int index = 0;
};

// The fonts that draw each language column's texts. Thai needs two faces: the Thai font has no
// ASCII digits or punctuation, so a second face supplies them.
class LanguageFonts {
public:
    // The faces for a column named like its header without the underscore ("EN", "CN_HongKong",
    // "THAI"), in the order to try them; none for a column that holds no language.
    static std::span<const FontFace> ForColumn(std::string_view column);
};
