/*
 * Turns placed rectangles and sprites into single back-end draw commands; a sprite becomes a local
 * rectangle around its pivot and then takes the rectangle path.
 */
#include "engine/render/DrawContext.h"

#include "engine/render/Sprite.h"

namespace engine {

void DrawContext::DrawRect(const Texture* texture, const Rect& source, const Affine2& world, const Rect& local,
                           Color color) const {
    if (color.a <= 0.0f || local.width == 0 || local.height == 0) return;
    // v runs down while local y runs up, so v = 0 lands on local.y + local.height and v = 1 on
    // local.y.
    const Affine2 unitToLocal{local.width, 0, 0, -local.height, local.x, local.y + local.height};
    backend.Draw({texture, source, worldToPixels * world * unitToLocal, color});
}

void DrawContext::DrawSprite(const Sprite& sprite, const Affine2& world, Color color, bool flipX, bool flipY) const {
    const Vec2 size = sprite.worldSize();
    Rect local{-sprite.pivot.x * size.x, -sprite.pivot.y * size.y, size.x, size.y};
    Affine2 placed = world;
    if (flipX || flipY) placed = world * Affine2{flipX ? -1.0f : 1.0f, 0, 0, flipY ? -1.0f : 1.0f, 0, 0};
    DrawRect(sprite.texture.get(), sprite.rect, placed, local, color);
}

}  // namespace engine
