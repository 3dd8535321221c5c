#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Font.h"

namespace engine {

// The font of each language, from Debian's Noto fonts: Noto Sans for the Latin and Cyrillic
// languages, the CJK collection by face (Japanese, Korean, simplified, traditional and Hong Kong
// Chinese), Noto Sans Thai with the script set and a Thai face that has ASCII digits and
// punctuation behind it. Every font falls back to the others for glyphs it lacks. Languages are
// named like the text tables' columns without the underscore ("EN", "CN_Taiwan", "THAI").
class FontLibrary {
public:
    // Null, with an error line once, when the language's font file is not installed.
    static std::shared_ptr<Font> ForLanguage(std::string_view language);
    // The Latin font: labels without a font of their own use it.
    static std::shared_ptr<Font> Default() { return ForLanguage("EN"); }
    // Where font files are looked for (Debian's folders by default).
    static void SetSearchFolders(std::vector<std::string> folders);
    // The file's full path, or empty when no folder holds it.
    static std::string Find(std::string_view fileName);
    // Forgets the opened fonts (labels keep theirs).
    static void Clear();
};

}  // namespace engine
