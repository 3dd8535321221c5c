/*
 * Draws a sprite with its object's world matrix and a tint combined from the renderer and its
 * material, and binds the editable fields on top of the base class's.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void SpriteRenderer::Draw(const DrawContext& context) {
    if (!sprite) return;
    Color tint = color;
    // Channels multiply, so alpha 0.5 on both gives 0.25; the color field itself stays unchanged.
    if (material) tint = {tint.r * material->color.r, tint.g * material->color.g, tint.b * material->color.b,
                          tint.a * material->color.a};
    context.DrawSprite(*sprite, object().transform().WorldMatrix(), tint, flipX, flipY);
}

void SpriteRenderer::Fields(FieldBinder& fields) {
    Drawable::Fields(fields);
    fields("sprite", sprite);
    fields("color", color);
    fields("flipX", flipX);
    fields("flipY", flipY);
}

}  // namespace engine
