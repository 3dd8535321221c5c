/*
 * Lays out rich text and draws it piece by piece inside the element's rectangle. LayoutFor turns
 * the content into lines of pieces, shrinking the size if asked, and caches the result with the
 * inputs it came from. The measuring methods and DrawGraphic go through that cache. DrawGraphic
 * places each line and piece, applying alignment and the visible-glyph limit, then hands each
 * visible piece to DrawPiece. DrawPiece relies on the size LayoutFor stored, so a layout must come
 * first.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontLibrary.h"
#include "engine/util/Log.h"
#include "engine/util/Utf8.h"

namespace engine {

namespace {
Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

void Label::SetText(std::string text) {
    if (text == content) return;
    content = std::move(text);
    layoutValid = false;
}

TextLayout Label::LayOutAt(int size, float wrapWidth) const {
    return LayOutText(ParseRichText(content, richText), font.get(), size, wrapWidth);
}

// A binary search, which takes for granted that a text fitting at one size also fits at smaller
// ones. Half a pixel of slack absorbs rounding, and height counts only when wrapping.
int Label::SizeToFit(int largest, float width, float height, float wrapWidth) const {
    const auto fits = [&](int size) {
        const TextLayout layout = LayOutAt(size, wrapWidth);
        return layout.width <= width + 0.5f && (!wordWrap || layout.height() <= height + 0.5f);
    };
    int low = std::clamp(static_cast<int>(std::lround(fontSizeMin)), 1, largest);
    if (fits(largest)) return largest;
    // The smallest size is kept even when the text does not fit at it.
    int high = largest - 1;
    while (low < high) {
        // Rounding up is what ends the loop: with low 19 and high 20, rounding down would test 19
        // forever. From 10 to 36 with 20 the largest that fits, it tries 36, 23, 16, 19, 21 and
        // 20.
        const int middle = (low + high + 1) / 2;
        if (fits(middle)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

// The returned reference is to the one cached layout, which the next call may overwrite. Asking a
// wrapped label for its height at another width replaces the layout, and the next draw makes it
// again.
const TextLayout& Label::LayoutFor(float width) {
    if (!font) font = FontLibrary::Default();
    const int asked = std::max(1, static_cast<int>(std::lround(fontSize)));
    const float wrapWidth = wordWrap ? std::max(width, 0.0f) : 0.0f;
    // Stays at -1 for fixed-size text, so a change of the rectangle's height alone does not cause
    // a new layout.
    const float height = enableAutoSizing ? rect().height : -1.0f;
    if (layoutValid && layoutFont == font.get() && layoutAskedSize == asked && layoutWidth == wrapWidth &&
        layoutHeight == height && layoutWrap == wordWrap && layoutRich == richText &&
        layoutAutoSized == enableAutoSizing) {
        return cached;
    }
    const int size = enableAutoSizing ? SizeToFit(asked, std::max(width, 0.0f), height, wrapWidth) : asked;
    cached = LayOutAt(size, wrapWidth);
    // Reached only when a layout is rebuilt, so the warning does not repeat on each draw.
    if (cached.missingGlyphs > 0) {
        Log::Warning("Label " + object().name() + ": " + std::to_string(cached.missingGlyphs) +
                     " glyphs no font has, drawn as boxes");
    }
    layoutValid = true;
    layoutFont = font.get();
    layoutSize = size;
    layoutAskedSize = asked;
    layoutWidth = wrapWidth;
    layoutHeight = height;
    layoutWrap = wordWrap;
    layoutRich = richText;
    layoutAutoSized = enableAutoSizing;
    return cached;
}

const TextLayout& Label::layout() { return LayoutFor(rect().width); }
float Label::GetPreferredHeight(float width) { return LayoutFor(width).height(); }
int Label::characterCount() { return layout().glyphCount; }
int Label::missingGlyphCount() { return layout().missingGlyphs; }

void Label::DrawPiece(const DrawContext& context, const Affine2& world, const TextPiece& piece, std::string_view text,
                      float x, float baseline, Color color) const {
    const int size = layoutSize;
    if (piece.sprite >= 0) {
        const auto index = SafeIndex(spriteAsset.size(), piece.sprite);
        const std::shared_ptr<Sprite> shown = index && spriteAsset[*index] ? spriteAsset[*index] : Sprite::Placeholder();
        const Sprite* sprite = shown.get();
        // A picture is as tall as the text size and sits a fifth of that below the baseline: at
        // size 40, a 64 by 32 sprite is drawn 80 by 40, starting 8 below. It takes the text's
        // alpha but not its colour. A bad number or an empty slot shows the placeholder.
        const float h = static_cast<float>(size);
        const float w = sprite->rect.height > 0 ? h * sprite->rect.width / sprite->rect.height : h;
        context.DrawRect(sprite->texture.get(), sprite->rect, world, {x, baseline - h * 0.2f, w, h},
                         Color{1, 1, 1, color.a});
        return;
    }
    if (!piece.font) {
        // No face has these glyphs: a box each, so the gap is seen and not silent.
        const float box = size * 0.5f;
        const std::size_t count = CodePointCount(text);
        for (std::size_t i = 0; i < count; ++i) {
            context.DrawRect(nullptr, {}, world, {x + box * i + 1, baseline, box - 2, size * 0.7f},
                             Color{color.r, color.g, color.b, color.a * 0.6f});
        }
        return;
    }
    Font& face = *piece.font;
    const float top = baseline + static_cast<float>(face.Ascent(size));
    // Run textures hang from the ascent line, so the rectangle's lower edge is found by
    // subtracting the texture's height.
    auto draw = [&](const std::shared_ptr<Texture>& texture, float dx, float dy, Color tint) {
        if (!texture || tint.a <= 0.0f) return;
        const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
        context.DrawRect(texture.get(), {}, world, {x + dx, top + dy - h, w, h}, tint);
    };
    const FontMaterial plain;
    const FontMaterial& look = fontMaterial ? *fontMaterial : plain;
    const auto glyphs = face.Render(text, size);
    // Shadow, outline and face are drawn back to front. The first two keep their own colours and
    // take just the text's alpha, so they fade along with it. A zero offset means no shadow,
    // whatever its colour.
    if (look.shadowOffset.x != 0 || look.shadowOffset.y != 0) {
        draw(glyphs, look.shadowOffset.x, look.shadowOffset.y, Color{look.shadowColor.r, look.shadowColor.g,
                                                                      look.shadowColor.b, look.shadowColor.a * color.a});
    }
    if (look.outlineWidth > 0) {
        const float o = static_cast<float>(look.outlineWidth);
        // Moved left and up by the outline's width so its border surrounds the plain letters drawn
        // next.
        draw(face.Render(text, size, look.outlineWidth), -o, o,
             Color{look.outlineColor.r, look.outlineColor.g, look.outlineColor.b, look.outlineColor.a * color.a});
    }
    draw(glyphs, 0, 0, Times(color, look.faceColor));
}

void Label::DrawGraphic(const DrawContext& context, float alpha) {
    const Color base = DrawColor(alpha);
    if (base.a <= 0.0f || content.empty()) return;
    const Rect area = rect();
    const TextLayout& text = LayoutFor(area.width);
    const Affine2 world = object().transform().WorldMatrix();
    float top = area.yMax();
    if (verticalAlignment == TextVerticalAlign::Middle) top = area.center().y + text.height() * 0.5f;
    if (verticalAlignment == TextVerticalAlign::Bottom) top = area.yMin() + text.height();
    for (std::size_t i = 0; i < text.lines.size(); ++i) {
        const TextLine& line = text.lines[i];
        // Lines go down from the top: with top 100, line height 40 and ascent 30, the second
        // baseline is at 30.
        const float baseline = top - text.lineHeight * static_cast<float>(i) - text.ascent;
        float start = area.xMin();
        float stretch = 0;
        const float room = area.width - line.width;
        if (alignment == TextAlign::Center) start += room * 0.5f;
        if (alignment == TextAlign::Right) start += room;
        // Spare width is shared among the blanks, so 30 units over 3 blanks widen each by 10. A
        // paragraph's last line keeps its natural spacing.
        if (alignment == TextAlign::Justified && !line.endsParagraph && room > 0) {
            int blanks = 0;
            for (const TextPiece& p : line.pieces) blanks += p.blank ? 1 : 0;
            if (blanks > 0) stretch = room / static_cast<float>(blanks);
        }
        float shift = 0;
        for (const TextPiece& piece : line.pieces) {
            // Pieces come in glyph order, so the first one past the limit ends the drawing. The
            // layout covers the full text, so raising the limit reveals glyphs without moving
            // those already shown.
            if (piece.firstGlyph >= maxVisibleCharacters) return;
            if (piece.blank) {
                shift += stretch;
                continue;
            }
            // A <color> tag sets the colour; fades still apply.
            const Color color = piece.color ? Color{piece.color->r, piece.color->g, piece.color->b, piece.color->a * base.a}
                                            : base;
            // With a limit of 7, a piece of 4 glyphs starting at glyph 5 shows its first 2.
            const int visible = std::min(piece.glyphs, maxVisibleCharacters - piece.firstGlyph);
            std::string_view shown = piece.text;
            // Declared outside the branch because the view passed to DrawPiece may point into it.
            std::string prefix;
            if (visible < piece.glyphs) {
                prefix = EncodeUtf8(DecodeUtf8(piece.text).substr(0, static_cast<std::size_t>(visible)));
                shown = prefix;
            }
            DrawPiece(context, world, piece, shown, start + piece.x + shift, baseline, color);
        }
    }
}

void Label::Fields(FieldBinder& fields) {
    Graphic::Fields(fields);
    fields("text", content);
    fields("font", font);
    fields("fontSize", fontSize);
    fields("alignment", alignment);
    fields("verticalAlignment", verticalAlignment);
    fields("wordWrap", wordWrap);
    fields("richText", richText);
    fields("maxVisibleCharacters", maxVisibleCharacters);
    fields("enableAutoSizing", enableAutoSizing);
    fields("fontSizeMin", fontSizeMin);
    fields("spriteAsset", spriteAsset);
    // Binding can write the text without SetText, so the cached layout cannot be kept.
    layoutValid = false;
}

}  // namespace engine
