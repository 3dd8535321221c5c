#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/RichText.h"

namespace engine {

class Font;

// One drawn piece of a line: a run of one face, a blank, or an inline sprite.
struct TextPiece {
    Font* font = nullptr;  // null: no face has these glyphs; drawn as boxes
    std::string text;      // UTF-8
    int sprite = -1;
    bool blank = false;
    std::optional<Color> color;
    float x = 0;           // from the line's start
    float width = 0;
    int firstGlyph = 0;    // position among the text's glyphs (a sprite is one)
    int glyphs = 0;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    float width = 0;
    bool endsParagraph = false;  // a line break or the end: justified text leaves it ragged
};

struct TextLayout {
    std::vector<TextLine> lines;
    float lineHeight = 0;
    float ascent = 0;
    float width = 0;       // the widest line
    int glyphCount = 0;
    int missingGlyphs = 0; // glyphs no face has
    float height() const { return lineHeight * static_cast<float>(lines.size()); }
};

// Lays runs out in lines no wider than maxWidth (0: one line per paragraph). Lines break at blanks
// and zero-width spaces; a word wider than the whole line also wraps between its Chinese or
// Japanese characters, as LineBreakRules allow, and a word with no such place stands alone. Each
// word is split by face: the font's own glyphs first, then its fallbacks; marks stay with the glyph
// before them. A zero-width space is counted as a glyph but takes no room and draws nothing.
TextLayout LayOutText(const std::vector<TextRun>& runs, Font* font, int size, float maxWidth);

}  // namespace engine
