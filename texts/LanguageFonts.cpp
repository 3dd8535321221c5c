#include "texts/LanguageFonts.h"

#include <array>
#include <utility>

namespace {

// The build finds the font files; a path it could not find is empty and opens nothing.
constexpr std::array latin{FontFace{MIRTH_FONT_LATIN, 0}};
constexpr std::array japanese{FontFace{MIRTH_FONT_CJK, 0}};
constexpr std::array korean{FontFace{MIRTH_FONT_CJK, 1}};
constexpr std::array chineseSimplified{FontFace{MIRTH_FONT_CJK, 2}};
constexpr std::array chineseTaiwan{FontFace{MIRTH_FONT_CJK, 3}};
constexpr std::array chineseHongKong{FontFace{MIRTH_FONT_CJK, 4}};
constexpr std::array thai{FontFace{MIRTH_FONT_THAI, 0}, FontFace{MIRTH_FONT_THAI_LATIN, 0}};

constexpr std::array<std::pair<std::string_view, std::span<const FontFace>>, 14> columns{{
    {"EN", latin},
    {"SP", latin},
    {"FR", latin},
    {"pt_BR", latin},
    {"RU", latin},
    {"CN_Simplified", chineseSimplified},
    {"CN_Taiwan", chineseTaiwan},
    {"CN_HongKong", chineseHongKong},
    {"JPN", japanese},
    {"GER", latin},
    {"ITA", latin},
    {"KOR", korean},
    {"THAI", thai},
    {"MY", latin},
}};

}  // namespace

std::span<const FontFace> LanguageFonts::ForColumn(std::string_view column) {
    for (const auto& [name, faces] : columns) {
        if (name == column) return faces;
    }
    return {};
}
