#include "engine/ui/FontLibrary.h"

#include <array>
#include <filesystem>
#include <map>
#include <set>

#include "engine/util/Log.h"

namespace engine {

namespace {

struct FaceSpec {
    std::string_view file;
    int index;
    std::string_view script;
};

constexpr FaceSpec kLatin{"NotoSans-Regular.ttf", 0, ""};
constexpr FaceSpec kJapanese{"NotoSansCJK-Regular.ttc", 0, ""};
constexpr FaceSpec kKorean{"NotoSansCJK-Regular.ttc", 1, ""};
constexpr FaceSpec kSimplified{"NotoSansCJK-Regular.ttc", 2, ""};
constexpr FaceSpec kTaiwan{"NotoSansCJK-Regular.ttc", 3, ""};
constexpr FaceSpec kHongKong{"NotoSansCJK-Regular.ttc", 4, ""};
constexpr FaceSpec kThai{"NotoSansThai-Regular.ttf", 0, "Thai"};
constexpr FaceSpec kThaiLatin{"Loma.ttf", 0, "Thai"};  // digits and punctuation the Thai face lacks

struct LanguageSpec {
    std::string_view language;
    FaceSpec primary;
    std::array<FaceSpec, 3> fallbacks;
};

// After its own face, a language borrows from the Latin, Japanese and Thai faces.
constexpr std::array<LanguageSpec, 14> kLanguages{{
    {"EN", kLatin, {kJapanese, kThai, kThaiLatin}},
    {"SP", kLatin, {kJapanese, kThai, kThaiLatin}},
    {"FR", kLatin, {kJapanese, kThai, kThaiLatin}},
    {"pt_BR", kLatin, {kJapanese, kThai, kThaiLatin}},
    {"RU", kLatin, {kJapanese, kThai, kThaiLatin}},
    {"CN_Simplified", kSimplified, {kLatin, kJapanese, kThai}},
    {"CN_Taiwan", kTaiwan, {kLatin, kJapanese, kThai}},
    {"CN_HongKong", kHongKong, {kLatin, kJapanese, kThai}},
    {"JPN", kJapanese, {kLatin, kSimplified, kThai}},
    {"GER", kLatin, {kJapanese, kThai, kThaiLatin}},
    {"ITA", kLatin, {kJapanese, kThai, kThaiLatin}},
    {"KOR", kKorean, {kLatin, kJapanese, kThai}},
    {"THAI", kThai, {kThaiLatin, kLatin, kJapanese}},
    {"MY", kLatin, {kJapanese, kThai, kThaiLatin}},
}};

struct State {
    std::vector<std::string> folders{"/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto",
                                     "/usr/share/fonts/truetype/tlwg", "/usr/share/fonts/truetype"};
    std::map<std::string, std::shared_ptr<Font>, std::less<>> faces;      // "file#index"
    std::map<std::string, std::shared_ptr<Font>, std::less<>> languages;
    std::set<std::string, std::less<>> reported;
};

State& S() {
    static State state;
    return state;
}

// A face on its own, shared by every language that uses it (no fallbacks of its own).
std::shared_ptr<Font> OpenFace(const FaceSpec& face) {
    const std::string key = std::string(face.file) + "#" + std::to_string(face.index);
    if (auto it = S().faces.find(key); it != S().faces.end()) return it->second;
    const std::string path = FontLibrary::Find(face.file);
    std::shared_ptr<Font> font = path.empty() ? nullptr : Font::Open(path, face.index, std::string(face.script));
    if (!font && S().reported.insert(key).second) {
        Log::Error("Font " + std::string(face.file) + " is not installed (fonts-noto-core, fonts-noto-cjk, "
                   "fonts-tlwg-loma-ttf); its texts draw as boxes");
    }
    S().faces.emplace(key, font);
    return font;
}

}  // namespace

std::shared_ptr<Font> FontLibrary::ForLanguage(std::string_view language) {
    if (auto it = S().languages.find(language); it != S().languages.end()) return it->second;
    const LanguageSpec* face = nullptr;
    for (const LanguageSpec& candidate : kLanguages) {
        if (candidate.language == language) face = &candidate;
    }
    if (!face) {
        if (S().reported.insert(std::string(language)).second) {
            Log::Warning("No font for language " + std::string(language) + "; using the Latin font");
        }
        return language == "EN" ? nullptr : ForLanguage("EN");
    }
    // The language's font is its own object (its fallbacks differ), over the same file.
    std::shared_ptr<Font> font;
    if (OpenFace(face->primary)) {
        font = Font::Open(Find(face->primary.file), face->primary.index, std::string(face->primary.script));
    }
    if (font) {
        for (const FaceSpec& fallback : face->fallbacks) {
            if (auto face = OpenFace(fallback)) font->fallbacks.push_back(face);
        }
    }
    S().languages.emplace(std::string(language), font);
    return font;
}

void FontLibrary::SetSearchFolders(std::vector<std::string> folders) {
    S().folders = std::move(folders);
    Clear();
}

std::string FontLibrary::Find(std::string_view fileName) {
    std::error_code error;
    for (const std::string& folder : S().folders) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / fileName;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate.string();
    }
    return {};
}

void FontLibrary::Clear() {
    S().faces.clear();
    S().languages.clear();
    S().reported.clear();
}

}  // namespace engine
