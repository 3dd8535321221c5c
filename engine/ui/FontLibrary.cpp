/*
 * Finds font files in a list of folders and builds one font per language, with other faces
 * attached as fallbacks. ForLanguage looks up the language's entry, opens its first face as the
 * main font and adds the rest through a cache of faces shared between languages. All state sits in
 * one function-local static. Changing the languages or folders clears the caches, so the next
 * request builds fonts anew.
 */
#include "engine/ui/FontLibrary.h"

#include <filesystem>
#include <map>
#include <set>

#include "engine/util/Log.h"

namespace engine {

namespace {

struct State {
    std::span<const LanguageFaces> languages;
    std::vector<std::string> folders{"/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto",
                                     "/usr/share/fonts/truetype/tlwg", "/usr/share/fonts/truetype"};
    std::map<std::string, std::shared_ptr<Font>, std::less<>> faces;      // "file#index"
    std::map<std::string, std::shared_ptr<Font>, std::less<>> fonts;      // by language
    std::set<std::string, std::less<>> reported;
};

// Built on first use, so it is ready even for calls made during static initialisation.
State& S() {
    static State state;
    return state;
}

// A face on its own, shared by every language that uses it (no fallbacks of its own), opened when
// a text first needs one of its glyphs.
std::shared_ptr<Font> OpenFace(const FontFace& face) {
    const std::string key = std::string(face.file) + "#" + std::to_string(face.index);
    // A null entry counts as found: a missing file is not searched for again until Clear.
    if (auto it = S().faces.find(key); it != S().faces.end()) return it->second;
    const std::string path = FontLibrary::Find(face.file);
    std::shared_ptr<Font> font = path.empty() ? nullptr : Font::OpenWhenUsed(path, face.index, std::string(face.script));
    // The file must exist now, but it is opened only when a glyph is needed.
    if (!font && S().reported.insert(key).second) {
        Log::Error("Font " + std::string(face.file) + " is not installed (fonts-noto-core, fonts-noto-cjk, "
                   "fonts-tlwg-loma-ttf); its texts draw as boxes");
    }
    S().faces.emplace(key, font);
    return font;
}

// The language's font is its own object (its fallbacks differ), over the same file as its face.
std::shared_ptr<Font> OpenLanguage(const LanguageFaces& faces) {
    if (faces.own.empty()) return nullptr;
    const FontFace& first = faces.own.front();
    // Reports a missing main file once and stops before Font::Open is given an empty path.
    if (!OpenFace(first)) return nullptr;
    std::shared_ptr<Font> font = Font::Open(FontLibrary::Find(first.file), first.index, std::string(first.script));
    if (!font) return nullptr;
    // The language's own remaining faces go before the borrowed ones, which gives them precedence
    // in the fallback order.
    for (const FontFace& fallback : faces.own.subspan(1)) {
        if (auto face = OpenFace(fallback)) font->fallbacks.push_back(face);
    }
    for (const FontFace& fallback : faces.borrowed) {
        if (auto face = OpenFace(fallback)) font->fallbacks.push_back(face);
    }
    return font;
}

}  // namespace

void FontLibrary::SetLanguages(std::span<const LanguageFaces> languages) {
    // Only the span is kept, not a copy: the array behind it must outlive its use here.
    S().languages = languages;
    Clear();
}

std::shared_ptr<Font> FontLibrary::ForLanguage(std::string_view language) {
    if (auto it = S().fonts.find(language); it != S().fonts.end()) return it->second;
    const LanguageFaces* faces = nullptr;
    for (const LanguageFaces& candidate : S().languages) {
        // The loop does not stop at a match, so the last of two entries for the same language
        // wins.
        if (candidate.language == language) faces = &candidate;
    }
    if (!faces) {
        const bool hasDefault = !S().languages.empty();
        if (S().reported.insert(std::string(language)).second) {
            Log::Warning("No font for language " + std::string(language) +
                         (hasDefault ? "; using the font of " + std::string(S().languages.front().language)
                                     : std::string("; no languages are set")));
        }
        // Recurses at most once, because the first language is in the table by definition. The
        // result is not stored under the unknown name, but the warning still appears once.
        return hasDefault ? ForLanguage(S().languages.front().language) : nullptr;
    }
    std::shared_ptr<Font> font = OpenLanguage(*faces);
    // A null font is stored too, so a language that failed to open is not retried on each request.
    S().fonts.emplace(std::string(language), font);
    return font;
}

std::shared_ptr<Font> FontLibrary::Default() {
    return S().languages.empty() ? nullptr : ForLanguage(S().languages.front().language);
}

void FontLibrary::SetSearchFolders(std::vector<std::string> folders) {
    S().folders = std::move(folders);
    Clear();
}

std::string FontLibrary::Find(std::string_view fileName) {
    std::error_code error;
    for (const std::string& folder : S().folders) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / fileName;
        // The overload with an error code makes a missing or unreadable folder count as "not here"
        // instead of throwing.
        if (std::filesystem::is_regular_file(candidate, error)) return candidate.string();
    }
    return {};
}

// Fonts already held by labels live on through their shared pointers. Forgetting what was reported
// lets the same problems be logged again under the new settings.
void FontLibrary::Clear() {
    S().faces.clear();
    S().fonts.clear();
    S().reported.clear();
}

}  // namespace engine
