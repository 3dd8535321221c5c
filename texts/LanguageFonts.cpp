/*
 * Holds the fixed table that gives each text column its own font faces and the faces it borrows
 * from. The entries refer to the arrays above them, whose static storage keeps the returned spans
 * valid for the whole program. Table hands out all entries, ForColumn the own faces of a single
 * column.
 */
#include "texts/LanguageFonts.h"

#include <array>

namespace {

using engine::FontFace;
using engine::LanguageFaces;

constexpr FontFace kLatin{"NotoSans-Regular.ttf", 0, ""};
// A .ttc file packs several faces, and the number picks one, so the five CJK faces share a file
// and differ by index.
constexpr FontFace kJapanese{"NotoSansCJK-Regular.ttc", 0, ""};
constexpr FontFace kKorean{"NotoSansCJK-Regular.ttc", 1, ""};
constexpr FontFace kSimplified{"NotoSansCJK-Regular.ttc", 2, ""};
constexpr FontFace kTaiwan{"NotoSansCJK-Regular.ttc", 3, ""};
constexpr FontFace kHongKong{"NotoSansCJK-Regular.ttc", 4, ""};
constexpr FontFace kThai{"NotoSansThai-Regular.ttf", 0, "Thai"};
constexpr FontFace kThaiLatin{"Loma.ttf", 0, "Thai"};

constexpr std::array latin{kLatin};
constexpr std::array japanese{kJapanese};
constexpr std::array korean{kKorean};
constexpr std::array simplified{kSimplified};
constexpr std::array taiwan{kTaiwan};
constexpr std::array hongKong{kHongKong};
constexpr std::array thai{kThai, kThaiLatin};

// What a language borrows for stray glyphs of other scripts: the Latin, Japanese and Thai faces.
constexpr std::array fromLatin{kJapanese, kThai, kThaiLatin};
constexpr std::array fromCjk{kLatin, kJapanese, kThai};
// Japanese is this column's own face, so the simplified Chinese one takes its place here.
constexpr std::array fromJapanese{kLatin, kSimplified, kThai};
constexpr std::array fromThai{kLatin, kJapanese};

constexpr std::array<LanguageFaces, 14> kLanguages{{
    {"EN", latin, fromLatin},
    {"SP", latin, fromLatin},
    {"FR", latin, fromLatin},
    {"pt_BR", latin, fromLatin},
    {"RU", latin, fromLatin},
    {"CN_Simplified", simplified, fromCjk},
    {"CN_Taiwan", taiwan, fromCjk},
    {"CN_HongKong", hongKong, fromCjk},
    {"JPN", japanese, fromJapanese},
    {"GER", latin, fromLatin},
    {"ITA", latin, fromLatin},
    {"KOR", korean, fromCjk},
    {"THAI", thai, fromThai},
    {"MY", latin, fromLatin},
}};

}  // namespace

std::span<const engine::LanguageFaces> LanguageFonts::Table() { return kLanguages; }

std::span<const engine::FontFace> LanguageFonts::ForColumn(std::string_view column) {
    for (const LanguageFaces& language : kLanguages) {
        if (language.language == column) return language.own;
    }
    // A column that is no language, such as KEY, gets an empty span.
    return {};
}
