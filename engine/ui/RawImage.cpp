/*
 * Draws the element's picture in one of three ways: as a dissolve mask, as a rectangle with no
 * texture, or as pieces of a texture that may wrap past its edges. DrawGraphic chooses the way
 * from the material and the texture, and the wrapping path turns 0..1 coordinates into texel
 * rectangles.
 */
#include "engine/ui/RawImage.h"

#include <cmath>

#include "engine/assets/FieldBinder.h"
#include "engine/render/UvWrap.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void RawImage::DrawGraphic(const DrawContext& context, float alpha) {
    const Color c = DrawColor(alpha);
    if (c.a <= 0.0f) return;
    const Rect area = rect();
    const Affine2 world = object().transform().WorldMatrix();
    // The component's own texture wins over the material's.
    const Texture* picture = texture ? texture.get() : (material ? material->mainTexture.get() : nullptr);

    if (material && material->GetTexture("_FadeTex")) {
        // The mask is sized in screen pixels. With no mask nothing is drawn; the plain picture
        // does not stand in for it.
        const Vec2 a = context.ToPixels(world, area.min()), b = context.ToPixels(world, area.max());
        const Texture* mask = dissolve.Update(picture, *material->GetTexture("_FadeTex"), material->GetFloat("_Threshold"),
                                              static_cast<int>(std::fabs(b.x - a.x)), static_cast<int>(std::fabs(b.y - a.y)));
        if (mask) context.DrawRect(mask, {}, world, area, c);
        return;
    }
    if (!picture) {
        context.DrawRect(nullptr, {}, world, area, c);
        return;
    }
    Rect uv = uvRect;
    if (material) {
        // The scale changes only the size; the start is shifted by the offset but not scaled.
        uv.x += material->mainTextureOffset.x;
        uv.y += material->mainTextureOffset.y;
        uv.width *= material->mainTextureScale.x;
        uv.height *= material->mainTextureScale.y;
    }
    const float tw = static_cast<float>(picture->width()), th = static_cast<float>(picture->height());
    for (const UvPart& part : WrapUv(uv)) {
        // Texture rows count from the top.
        const Rect source{part.uv.x * tw, (1.0f - part.uv.yMax()) * th, part.uv.width * tw, part.uv.height * th};
        const Rect piece{area.x + part.area.x * area.width, area.y + part.area.y * area.height,
                         part.area.width * area.width, part.area.height * area.height};
        context.DrawRect(picture, source, world, piece, c);
    }
}

void RawImage::Fields(FieldBinder& fields) {
    Graphic::Fields(fields);
    fields("texture", texture);
    fields.Struct("uvRect", [](void* target, FieldBinder& f) {
        Rect& r = *static_cast<Rect*>(target);
        f("x", r.x), f("y", r.y), f("width", r.width), f("height", r.height);
    }, &uvRect);
}

}  // namespace engine
