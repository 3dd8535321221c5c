/*
 * Wraps a font file in SDL_ttf faces, one for each size and outline, and turns strings into widths
 * and white textures. Face is the one place that opens the file; glyph checks, metrics, measuring
 * and rendering go through it and fall back to a plain answer when it returns null. Widths and
 * textures are cached under a key of size, outline and text. Fallback fonts are only stored here:
 * no method in this class consults them.
 */
#include "engine/ui/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>

#include "engine/util/Log.h"

namespace engine {

namespace {
bool EnsureTtf() {
    if (TTF_WasInit() > 0) return true;
    if (TTF_Init() != 0) {
        Log::Error(std::string("SDL_ttf did not start: ") + TTF_GetError());
        return false;
    }
    return true;
}
}  // namespace

std::shared_ptr<Font> Font::Open(const std::string& path, int faceIndex, std::string script) {
    std::shared_ptr<Font> font = OpenWhenUsed(path, faceIndex, std::move(script));
    // Opening one size proves that the file is usable. The face stays cached, and HasGlyph uses
    // the same size.
    if (!font || !font->Face(16)) return nullptr;
    return font;
}

// Checks only that SDL_ttf is running; a bad path shows up at the first call to Face.
std::shared_ptr<Font> Font::OpenWhenUsed(const std::string& path, int faceIndex, std::string script) {
    if (!EnsureTtf()) return nullptr;
    std::shared_ptr<Font> font(new Font());
    font->filePath = path;
    font->index = faceIndex;
    font->scriptName = std::move(script);
    return font;
}

Font::~Font() {
    if (TTF_WasInit() <= 0) return;  // SDL_ttf already freed every face
    for (auto& [key, face] : faces) TTF_CloseFont(face);
}

TTF_Font* Font::Face(int size, int outline) {
    size = size < 1 ? 1 : size;
    // Packs both values into one key: size 16 with outline 2 gives 16 * 65536 + 2 = 1048578.
    const std::uint64_t key = static_cast<std::uint64_t>(size) << 16 | static_cast<std::uint64_t>(outline & 0xffff);
    // Looked up before the unusable flag, so faces opened earlier keep working after a later size
    // fails.
    if (auto it = faces.find(key); it != faces.end()) return it->second;
    if (unusable) return nullptr;
    TTF_Font* face = TTF_OpenFontIndex(filePath.c_str(), size, index);
    if (!face) {
        Log::Error("Cannot open font " + filePath + " (face " + std::to_string(index) + "): " + TTF_GetError());
        unusable = true;  // said once, not at every glyph asked for
        return nullptr;
    }
    // Without the script, HarfBuzz guesses it per run and Thai marks collide.
    if (!scriptName.empty() && TTF_SetFontScriptName(face, scriptName.c_str()) != 0) {
        Log::Warning("Font " + filePath + " refused script " + scriptName);
    }
    // The outline is a setting on the SDL_ttf face itself, hence a separate face for each width
    // rather than switching a shared one.
    if (outline > 0) TTF_SetFontOutline(face, outline);
    faces.emplace(key, face);
    return face;
}

// Answers for this file alone, not for the fallbacks.
bool Font::HasGlyph(char32_t codePoint) {
    TTF_Font* face = Face(16);
    return face && TTF_GlyphIsProvided32(face, static_cast<Uint32>(codePoint)) != 0;
}

int Font::Ascent(int size) {
    TTF_Font* face = Face(size);
    return face ? TTF_FontAscent(face) : size;
}

int Font::LineHeight(int size) {
    TTF_Font* face = Face(size);
    return face ? TTF_FontLineSkip(face) : size;
}

// The text comes last, after two numbers, so digits or colons in it cannot make two keys equal:
// "12:30" at size 24 becomes "24:0:12:30".
std::string Font::Key(std::string_view utf8, int size, int outline) {
    std::string key = std::to_string(size) + ":" + std::to_string(outline) + ":";
    key.append(utf8);
    return key;
}

int Font::Measure(std::string_view utf8, int size) {
    if (utf8.empty()) return 0;
    const std::string key = Key(utf8, size, 0);
    if (auto it = widths.find(key); it != widths.end()) return it->second;
    int w = 0, h = 0;
    TTF_Font* face = Face(size);
    // SDL_ttf wants a terminated string, which a string_view does not promise, hence the copy. A
    // failed measurement counts as 0 and is cached like any other width.
    if (!face || TTF_SizeUTF8(face, std::string(utf8).c_str(), &w, &h) != 0) w = 0;
    // Widths carry no age, so the whole cache is dropped once it exceeds 4096 entries.
    if (widths.size() > 4 * kCachedRuns) widths.clear();
    widths.emplace(key, w);
    return w;
}

std::shared_ptr<Texture> Font::Render(std::string_view utf8, int size, int outline) {
    if (utf8.empty()) return nullptr;
    const std::string key = Key(utf8, size, outline);
    if (auto it = runs.find(key); it != runs.end()) {
        // Splicing moves the node to the front without invalidating the iterator stored in the
        // run.
        runAges.splice(runAges.begin(), runAges, it->second.age);
        return it->second.texture;
    }
    TTF_Font* face = Face(size, outline);
    if (!face) return nullptr;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(face, std::string(utf8).c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) {
        Log::Warning("Text could not be rendered with " + filePath + ": " + TTF_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return nullptr;
    RgbaImage image{rgba->w, rgba->h, std::vector<std::uint8_t>(static_cast<std::size_t>(rgba->w) * rgba->h * 4)};
    // Copied row by row because a surface's pitch may include padding: a row 5 pixels wide has 20
    // bytes of pixels, but the next may start further on.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&image.pixels[static_cast<std::size_t>(y) * rgba->w * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    auto texture = Texture::FromImage(std::move(image), "text");
    runAges.push_front(key);
    runs.emplace(key, Run{texture, runAges.begin()});
    if (runs.size() > kCachedRuns) {
        // The oldest key is read from the list, so the map entry must go before the list node. A
        // label still holding the evicted texture keeps it alive.
        runs.erase(runAges.back());
        runAges.pop_back();
    }
    return texture;
}

}  // namespace engine
