#pragma once

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/FieldBinder.h"
#include "engine/render/Sprite.h"
#include "engine/ui/FontMaterial.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Font;

enum class TextAlign { Left, Center, Right, Justified };
inline std::span<const EnumName> EnumNames(TextAlign) {
    static constexpr EnumName names[] = {{"Left", 0}, {"Center", 1}, {"Right", 2}, {"Justified", 3}};
    return names;
}
enum class TextVerticalAlign { Top, Middle, Bottom };
inline std::span<const EnumName> EnumNames(TextVerticalAlign) {
    static constexpr EnumName names[] = {{"Top", 0}, {"Middle", 1}, {"Bottom", 2}};
    return names;
}

// Text in the element's rectangle. Rich-text tags (<color>, <sprite=N>) are read unless
// richText is off (names a player typed). Lines wrap to the rectangle's width (LayOutText). The
// visible-character limit counts glyphs, not tags (a sprite is one). The layout and the rendered
// runs are cached until the text, font, size or width changes.
class Label : public Graphic {
public:
    Label() { raycastTarget = false; }

    std::shared_ptr<Font> font;  // none: the Latin font
    std::shared_ptr<FontMaterial> fontMaterial;
    float fontSize = 36;
    TextAlign alignment = TextAlign::Left;
    TextVerticalAlign verticalAlignment = TextVerticalAlign::Top;
    bool wordWrap = true;
    bool richText = true;
    int maxVisibleCharacters = INT_MAX;
    // Shrinks the text, a pixel size at a time down to fontSizeMin, until it fits the rectangle:
    // no line wider and, wrapped, no taller than it.
    bool enableAutoSizing = false;
    float fontSizeMin = 10;
    // The pictures <sprite=N> shows.
    std::vector<std::shared_ptr<Sprite>> spriteAsset;

    const std::string& text() const { return content; }
    void SetText(std::string text);
    // Lays the text out again on the next use (after a font's glyphs changed).
    void ForceRender() { layoutValid = false; }

    float GetPreferredHeight(float width);
    int characterCount();
    int missingGlyphCount();
    const TextLayout& layout();

    void DrawGraphic(const DrawContext& context, float alpha) override;
    void Fields(FieldBinder& fields) override;

private:
    const TextLayout& LayoutFor(float width);
    void DrawPiece(const DrawContext& context, const Affine2& world, const TextPiece& piece, std::string_view text,
                   float x, float baseline, Color color) const;

    TextLayout LayOutAt(int size, float wrapWidth) const;
    // The largest size from `largest` down to the minimum at which the text fits the box.
    int SizeToFit(int largest, float width, float height, float wrapWidth) const;

    std::string content;
    TextLayout cached;
    bool layoutValid = false;
    // What the cached layout was made from.
    Font* layoutFont = nullptr;
    int layoutSize = 0;       // the size drawn at
    int layoutAskedSize = 0;  // fontSize, rounded
    float layoutWidth = -1;
    float layoutHeight = -1;  // only shrinking text depends on it
    bool layoutWrap = true, layoutRich = true, layoutAutoSized = false;
};

}  // namespace engine
