#include "engine/ui/TextLayout.h"

#include "engine/ui/Font.h"
#include "engine/util/Utf8.h"

namespace engine {

namespace {

bool IsMark(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E) ||
           (c >= 0x200B && c <= 0x200D) || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x1160 && c <= 0x11FF);
}

Font* FaceFor(Font& font, char32_t c) {
    if (font.HasGlyph(c)) return &font;
    for (const auto& fallback : font.fallbacks) {
        if (fallback && fallback->HasGlyph(c)) return fallback.get();
    }
    return nullptr;
}

struct Builder {
    Font* font;
    int size;
    float maxWidth;
    float boxWidth;
    TextLayout layout;
    std::vector<TextPiece> word;  // pieces of the word being read
    std::vector<TextPiece> blanks;
    int glyph = 0;

    TextLine& line() { return layout.lines.back(); }

    float Width(const std::vector<TextPiece>& pieces) const {
        float w = 0;
        for (const TextPiece& p : pieces) w += p.width;
        return w;
    }

    void Place(TextPiece piece) {
        piece.x = line().width;
        line().width += piece.width;
        line().pieces.push_back(std::move(piece));
    }

    void EndWord() {
        if (word.empty()) return;
        const float w = Width(word);
        if (maxWidth > 0 && !line().pieces.empty() && line().width + Width(blanks) + w > maxWidth) {
            layout.lines.push_back({});
            blanks.clear();  // a line never starts with the blanks it broke at
        }
        for (TextPiece& b : blanks) Place(std::move(b));
        for (TextPiece& p : word) Place(std::move(p));
        blanks.clear();
        word.clear();
    }

    void BreakLine() {
        EndWord();
        blanks.clear();
        line().endsParagraph = true;
        layout.lines.push_back({});
    }

    // A word's text, split into pieces of one face each.
    void AddText(const std::u32string& text, const std::optional<Color>& color) {
        Font* face = nullptr;
        std::u32string run;
        auto flush = [&] {
            if (run.empty()) return;
            TextPiece piece;
            piece.font = face;
            piece.text = EncodeUtf8(run);
            piece.color = color;
            piece.firstGlyph = glyph;
            piece.glyphs = static_cast<int>(run.size());
            piece.width = face ? static_cast<float>(face->Measure(piece.text, size)) : boxWidth * run.size();
            glyph += piece.glyphs;
            word.push_back(std::move(piece));
            run.clear();
        };
        for (char32_t c : text) {
            Font* next = (IsMark(c) && !run.empty()) ? face : (font ? FaceFor(*font, c) : nullptr);
            if (!next && !(IsMark(c) && !run.empty())) ++layout.missingGlyphs;
            if (!run.empty() && next != face) flush();
            face = next;
            run.push_back(c);
        }
        flush();
    }

    void AddBlanks(std::size_t count, const std::optional<Color>& color) {
        EndWord();
        TextPiece blank;
        blank.font = font;
        blank.text = std::string(count, ' ');
        blank.blank = true;
        blank.color = color;
        blank.firstGlyph = glyph;
        blank.glyphs = static_cast<int>(count);
        blank.width = font ? static_cast<float>(font->Measure(" ", size)) * count : boxWidth * count;
        glyph += blank.glyphs;
        blanks.push_back(std::move(blank));
    }
};

}  // namespace

TextLayout LayOutText(const std::vector<TextRun>& runs, Font* font, int size, float maxWidth) {
    Builder b{font, size, maxWidth, size * 0.5f, {}, {}, {}, 0};
    b.layout.lines.push_back({});
    b.layout.lineHeight = font ? static_cast<float>(font->LineHeight(size)) : size * 1.2f;
    b.layout.ascent = font ? static_cast<float>(font->Ascent(size)) : size * 0.9f;
    for (const TextRun& run : runs) {
        switch (run.kind) {
            case TextRun::Kind::LineBreak: b.BreakLine(); break;
            case TextRun::Kind::Sprite: {
                TextPiece piece;
                piece.sprite = run.sprite;
                piece.color = run.color;
                piece.width = static_cast<float>(size);
                piece.firstGlyph = b.glyph++;
                piece.glyphs = 1;
                b.word.push_back(std::move(piece));
                break;
            }
            case TextRun::Kind::Text: {
                const std::u32string text = DecodeUtf8(run.text);
                std::size_t i = 0;
                while (i < text.size()) {
                    std::size_t j = i;
                    if (text[i] == U' ') {
                        while (j < text.size() && text[j] == U' ') ++j;
                        b.AddBlanks(j - i, run.color);
                    } else {
                        while (j < text.size() && text[j] != U' ') ++j;
                        b.AddText(text.substr(i, j - i), run.color);
                    }
                    i = j;
                }
                break;
            }
        }
    }
    b.EndWord();
    b.line().endsParagraph = true;
    b.layout.glyphCount = b.glyph;
    for (const TextLine& line : b.layout.lines) b.layout.width = std::max(b.layout.width, line.width);
    return std::move(b.layout);
}

}  // namespace engine
