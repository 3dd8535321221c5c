#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Font.h"

namespace engine {

// One face of a font file (a collection holds several, by index), shaped for `script` when it
// names one ("Thai").
struct FontFace {
    std::string_view file;
    int index = 0;
    std::string_view script;
};

// The faces of one language: its own faces hold every glyph of its texts (the first is its
// font, the others fill in what that one lacks); the borrowed ones draw stray glyphs of other
// scripts.
struct LanguageFaces {
    std::string_view language;
    std::span<const FontFace> own;
    std::span<const FontFace> borrowed;
};

// The font of each language of the table the game gives. A language's font falls back to the
// rest of its own faces, then to the borrowed ones, for glyphs it lacks.
class FontLibrary {
public:
    // The game's languages; the first is the one labels without a font of their own use, and the
    // one a language without a row falls back to. The table stays the caller's and must outlive
    // the library's fonts (the game's is constant).
    static void SetLanguages(std::span<const LanguageFaces> languages);
    // Null, with an error line once, when the language's font file is not installed.
    static std::shared_ptr<Font> ForLanguage(std::string_view language);
    // The font of the table's first language.
    static std::shared_ptr<Font> Default();
    // Where font files are looked for (Debian's folders by default).
    static void SetSearchFolders(std::vector<std::string> folders);
    // The file's full path, or empty when no folder holds it.
    static std::string Find(std::string_view fileName);
    // Forgets the opened fonts (labels keep theirs).
    static void Clear();
};

}  // namespace engine
