/*
 * Breaks parsed runs into lines of positioned pieces, aiming at a maximum width. LayOutText cuts
 * the text at blanks and zero-width spaces and feeds a Builder, which holds back the current word
 * and the blanks before it until the word ends, since only then is it known whether they fit. A
 * word may span several runs, so a colour change or a sprite does not end it. Glyph numbers run on
 * through the whole text, which ties each piece to its place in it.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/Font.h"
#include "engine/ui/LineBreakRules.h"
#include "engine/util/Utf8.h"

namespace engine {

namespace {

bool IsMark(char32_t c) { return LineBreakRules::ClingsToPrevious(c); }

// Ends a word: a run of blanks or a zero-width space.
bool IsWordEnd(char32_t c) { return c == U' ' || c == LineBreakRules::kZeroWidthSpace; }

// The font itself comes first, then its fallbacks in their order; null means that none of them has
// the character.
Font* FaceFor(Font& font, char32_t c) {
    if (font.HasGlyph(c)) return &font;
    for (const auto& fallback : font.fallbacks) {
        if (fallback && fallback->HasGlyph(c)) return fallback.get();
    }
    return nullptr;
}

// Needs one line in the layout before anything is placed, because line() takes the last one.
struct Builder {
    Font* font;
    int size;
    float maxWidth;
    float boxWidth;
    TextLayout layout;
    std::vector<TextPiece> word;  // pieces of the word being read
    std::vector<std::size_t> breaks;  // pieces of the word a line may start with, between its characters
    char32_t previous = 0;            // the word's last character so far
    std::vector<TextPiece> blanks;
    int glyph = 0;

    TextLine& line() { return layout.lines.back(); }

    float Width(const std::vector<TextPiece>& pieces) const {
        float w = 0;
        for (const TextPiece& p : pieces) w += p.width;
        return w;
    }

    // Pieces of one face and colour that a word's break points cut apart join again on a line.
    void Place(TextPiece piece) {
        TextLine& into = line();
        if (!into.pieces.empty()) {
            TextPiece& last = into.pieces.back();
            // The glyph numbers must follow on as well, so that a joined piece still covers one
            // unbroken range.
            if (!last.blank && !piece.blank && last.sprite < 0 && piece.sprite < 0 && last.font == piece.font &&
                last.color == piece.color && last.firstGlyph + last.glyphs == piece.firstGlyph) {
                last.text += piece.text;
                last.width += piece.width;
                last.glyphs += piece.glyphs;
                into.width += piece.width;
                return;
            }
        }
        piece.x = into.width;
        into.width += piece.width;
        into.pieces.push_back(std::move(piece));
    }

    // A maxWidth of zero or less turns wrapping off. A line filled exactly does not overflow.
    bool Overflows(float width) { return maxWidth > 0 && line().width + width > maxWidth; }

    // A word goes on the line when it fits, else it starts the next; one wider than a whole line
    // wraps between its characters where it may, and otherwise stands alone.
    void EndWord() {
        if (word.empty()) return;
        const float w = Width(word);
        // With 80 of 100 used and a blank of 5, a word of 15 still fits, while one of 20 would
        // reach 105 and starts a new line. On an empty line a break would gain nothing.
        if (!line().pieces.empty() && Overflows(Width(blanks) + w)) {
            layout.lines.push_back({});
            blanks.clear();  // a line never starts with the blanks it broke at
        }
        for (TextPiece& b : blanks) Place(std::move(b));
        // The blanks are already placed or dropped here, so the word is measured alone against
        // what is left.
        if (Overflows(w) && !breaks.empty()) {
            PlaceBrokenWord();
        } else {
            for (TextPiece& p : word) Place(std::move(p));
        }
        blanks.clear();
        word.clear();
        breaks.clear();
        previous = 0;
    }

    // The break points cut the word into parts: five pieces with breaks at 2 and 4 give pieces
    // 0-1, 2-3 and 4. The last round takes the rest of the word.
    void PlaceBrokenWord() {
        std::size_t from = 0;
        for (std::size_t next = 0; next <= breaks.size(); ++next) {
            const std::size_t to = next < breaks.size() ? breaks[next] : word.size();
            float part = 0;
            for (std::size_t i = from; i < to; ++i) part += word[i].width;
            // The first part stays on the line EndWord chose; a later one moves down only when it
            // does not fit.
            if (from > 0 && !line().pieces.empty() && Overflows(part)) layout.lines.push_back({});
            for (std::size_t i = from; i < to; ++i) Place(std::move(word[i]));
            from = to;
        }
    }

    void BreakLine() {
        EndWord();
        // EndWord returns early when there is no word, so blanks at the end of a line are still
        // waiting and are dropped here. They add nothing to the line's width.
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
            // Characters that no face has still take room, half the text size each.
            piece.width = face ? static_cast<float>(face->Measure(piece.text, size)) : boxWidth * run.size();
            glyph += piece.glyphs;
            word.push_back(std::move(piece));
            run.clear();
        };
        for (char32_t c : text) {
            // `previous` outlives the call, so a break point between two runs of different colours
            // is found too.
            if (previous != 0 && LineBreakRules::MayBreakBetween(previous, c)) {
                // Flushed first, so that the index recorded is that of the piece starting after
                // the break.
                flush();
                breaks.push_back(word.size());
            }
            previous = c;
            // A mark stays with the face of the character before it, even if that face lacks the
            // mark, because splitting the run would part the two.
            Font* next = (IsMark(c) && !run.empty()) ? face : (font ? FaceFor(*font, c) : nullptr);
            // A mark that follows a missing character in the same run is not counted again.
            if (!next && !(IsMark(c) && !run.empty())) ++layout.missingGlyphs;
            if (!run.empty() && next != face) flush();
            face = next;
            run.push_back(c);
        }
        flush();
    }

    // A place to wrap that takes no room; counted as a glyph, as the text counts it.
    void AddZeroWidthSpace() {
        EndWord();
        ++glyph;
    }

    // Ends the word before it and then waits: the blanks are placed only when the next word joins
    // the same line.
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
    Builder b{font, size, maxWidth, size * 0.5f, {}, {}, {}, 0, {}, 0};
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
                // A sprite takes one glyph number and is as wide as the text size. It joins the
                // current word, so text touching it is measured together with it.
                piece.firstGlyph = b.glyph++;
                piece.glyphs = 1;
                b.word.push_back(std::move(piece));
                // Being non-zero, it lets AddText ask the break rules about the place between the
                // sprite and the next character.
                b.previous = 0xFFFC;  // stands for an object among the characters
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
                    } else if (text[i] == LineBreakRules::kZeroWidthSpace) {
                        b.AddZeroWidthSpace();
                        ++j;
                    } else {
                        while (j < text.size() && !IsWordEnd(text[j])) ++j;
                        b.AddText(text.substr(i, j - i), run.color);
                    }
                    i = j;
                }
                break;
            }
        }
    }
    // The last word has nothing after it to end it. Blanks still waiting after it are never
    // placed.
    b.EndWord();
    b.line().endsParagraph = true;
    // Includes blanks and zero-width spaces that were not placed on a line, but not line breaks.
    b.layout.glyphCount = b.glyph;
    for (const TextLine& line : b.layout.lines) b.layout.width = std::max(b.layout.width, line.width);
    return std::move(b.layout);
}

}  // namespace engine
