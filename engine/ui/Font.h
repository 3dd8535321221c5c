#pragma once

#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// One face of a font file, opened by SDL_ttf (HarfBuzz shaping) at each pixel size a label asks
// for. Runs of text are rendered white once and cached; labels tint them. Glyphs the face lacks
// come from its fallbacks, in order. Shared: a label keeps its font alive.
class Font {
public:
    // Null, with an error line, when the file cannot be opened. `script` is an ISO 15924 name
    // ("Thai") for faces whose marks need the script set to be placed.
    static std::shared_ptr<Font> Open(const std::string& path, int faceIndex = 0, std::string script = {});
    // The same, opened only when first asked for a glyph, a size or a run: a fallback for scripts
    // a text never shows costs nothing. A file that then cannot be opened says so and draws nothing.
    static std::shared_ptr<Font> OpenWhenUsed(const std::string& path, int faceIndex = 0, std::string script = {});
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& path() const { return filePath; }
    int faceIndex() const { return index; }
    std::vector<std::shared_ptr<Font>> fallbacks;

    bool HasGlyph(char32_t codePoint);
    // The face at a pixel size (and outline width); null if it cannot be made.
    TTF_Font* Face(int size, int outline = 0);
    int Ascent(int size);
    int LineHeight(int size);
    // Width in pixels of a shaped run.
    int Measure(std::string_view utf8, int size);
    // The run rendered white (outline > 0: its outline); null for an empty run.
    std::shared_ptr<Texture> Render(std::string_view utf8, int size, int outline = 0);

    // Rendered runs kept per font before the least recently used goes.
    static constexpr std::size_t kCachedRuns = 1024;

private:
    Font() = default;
    struct Run {
        std::shared_ptr<Texture> texture;
        std::list<std::string>::iterator age;
    };
    static std::string Key(std::string_view utf8, int size, int outline);

    std::string filePath;
    int index = 0;
    std::string scriptName;
    bool unusable = false;  // the file would not open
    std::unordered_map<std::uint64_t, TTF_Font*> faces;  // size << 16 | outline
    std::unordered_map<std::string, int> widths;
    std::unordered_map<std::string, Run> runs;
    std::list<std::string> runAges;  // most recent first
};

}  // namespace engine
