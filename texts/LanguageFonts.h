#pragma once

#include <span>
#include <string_view>

#include "engine/ui/FontLibrary.h"

// The faces that draw each language column's texts, from Debian's Noto fonts: Noto Sans for the
// Latin and Cyrillic languages, the CJK collection by face (Japanese, Korean, simplified,
// traditional and Hong Kong Chinese), Noto Sans Thai with the script set and a Thai face behind it
// for the ASCII digits and punctuation the Thai font lacks. The game draws with this table and the
// text checks test every cell against it.
class LanguageFonts {
public:
    // Every language column, named like its header without the underscore ("EN", "CN_HongKong",
    // "THAI"); English, the default font, first.
    static std::span<const engine::LanguageFaces> Table();
    // The faces that must hold every glyph of a column's texts; none for a column that holds no
    // language.
    static std::span<const engine::FontFace> ForColumn(std::string_view column);
};
