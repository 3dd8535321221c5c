/*
 * Draws a sprite, or a flat colour without one, into the element's rectangle, whole or cut down to
 * a fill amount. DrawGraphic settles the colour, shrinks the area to the sprite's proportions if
 * asked, then picks a path by type and fill method. Straight fills crop the area and the texture
 * source together and draw one rectangle. A partial radial fill goes to DrawRadial, which builds a
 * triangle fan around the centre. No state is kept between draws.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Where a ray from the centre of `r` at `angle` (radians, counter-clockwise from +x) leaves it.
Vec2 RayExit(const Rect& r, float angle) {
    // The ray leaves through whichever side it meets first, hence the smaller of the two
    // distances. In a 200 by 100 rectangle at 45 degrees these are about 141 and 71, so it exits
    // through the top, 50 right of and 50 above the centre. A ray parallel to a pair of sides gets
    // a huge distance instead of a division by zero.
    const Vec2 c = r.center();
    const float dx = std::cos(angle), dy = std::sin(angle);
    const float hx = r.width * 0.5f, hy = r.height * 0.5f;
    const float tx = std::fabs(dx) > 1e-6f ? hx / std::fabs(dx) : 1e30f;
    const float ty = std::fabs(dy) > 1e-6f ? hy / std::fabs(dy) : 1e30f;
    const float t = std::min(tx, ty);
    return {c.x + dx * t, c.y + dy * t};
}

}  // namespace

void Image::DrawGraphic(const DrawContext& context, float alpha) {
    const Color c = DrawColor(alpha);
    if (c.a <= 0.0f) return;
    Rect area = rect();
    const Texture* texture = sprite ? sprite->texture.get() : nullptr;
    Rect source = sprite ? sprite->rect : Rect{};
    // The larger rectangle of the sprite's proportions that fits is centred in the area. A 100 by
    // 50 sprite in a 300 by 100 area is drawn 200 wide, with 50 left empty on each side.
    if (preserveAspect && sprite && sprite->rect.height > 0 && area.height > 0) {
        const float aspect = sprite->rect.width / sprite->rect.height;
        if (area.width / area.height > aspect) {
            const float w = area.height * aspect;
            area = {area.center().x - w * 0.5f, area.y, w, area.height};
        } else {
            const float h = area.width / aspect;
            area = {area.x, area.center().y - h * 0.5f, area.width, h};
        }
    }
    const Affine2 world = object().transform().WorldMatrix();
    if (type == ImageType::Simple) {
        context.DrawRect(texture, source, world, area, c);
        return;
    }
    const float fill = Clamp01(fillAmount);
    if (fill <= 0.0f) return;
    switch (fillMethod) {
        case FillMethod::Horizontal: {
            // Area and source shrink by the same fraction, so the picture is cropped and not
            // squashed. With a fill of 0.25 from the right, an area 200 wide keeps its last 50
            // units and the source its last quarter.
            const float w = area.width * fill;
            const float sw = source.width * fill;
            const bool fromRight = fillOrigin == 1;
            area = {fromRight ? area.xMax() - w : area.x, area.y, w, area.height};
            if (sprite) source = {fromRight ? source.xMax() - sw : source.x, source.y, sw, source.height};
            context.DrawRect(texture, source, world, area, c);
            break;
        }
        case FillMethod::Vertical: {
            const float h = area.height * fill;
            const float sh = source.height * fill;
            const bool fromTop = fillOrigin == 1;
            area = {area.x, fromTop ? area.yMax() - h : area.y, area.width, h};
            // Texture rows count from the top: the bottom of the picture is its last rows.
            if (sprite) source = {source.x, fromTop ? source.y : source.yMax() - sh, source.width, sh};
            context.DrawRect(texture, source, world, area, c);
            break;
        }
        case FillMethod::Radial360:
            if (fill >= 1.0f) {
                context.DrawRect(texture, source, world, area, c);
            } else {
                DrawRadial(context, area, c);
            }
            break;
    }
}

// Expects a fill strictly between 0 and 1, which DrawGraphic ensures by handling both ends itself.
void Image::DrawRadial(const DrawContext& context, const Rect& area, Color c) const {
    constexpr float kOrigins[4] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
    const float start = kOrigins[Clamp(fillOrigin, 0, 3)];
    const float sweep = Clamp01(fillAmount) * 2 * kPi * (fillClockwise ? -1.0f : 1.0f);
    // The fan's rim: the sweep's ends and every corner inside it, so the edges stay straight.
    std::vector<float> angles{start};
    const Vec2 centre = area.center();
    for (const Vec2 corner : {area.min(), area.max(), Vec2{area.xMin(), area.yMax()}, Vec2{area.xMax(), area.yMin()}}) {
        float a = std::atan2(corner.y - centre.y, corner.x - centre.x);
        // Distance along the sweep direction from the start, in 0..2pi.
        float along = fillClockwise ? start - a : a - start;
        // The difference can be as low as -1.5 pi, and fmod keeps the sign of its input, so whole
        // turns are added first. In a square filled a quarter clockwise from the top, the
        // top-right corner lies pi/4 along and is kept; the bottom-right one lies 3 pi/4 along and
        // is dropped.
        along = std::fmod(along + 4 * kPi, 2 * kPi);
        if (along < std::fabs(sweep)) angles.push_back(start + (fillClockwise ? -along : along));
    }
    angles.push_back(start + sweep);
    // Corners were added in a fixed order; the fan needs its rim in sweep order or its triangles
    // would overlap.
    std::sort(angles.begin(), angles.end(), [&](float x, float y) { return fillClockwise ? x > y : x < y; });

    const Affine2 world = object().transform().WorldMatrix();
    const Rect src = sprite ? sprite->rect : Rect{};
    const float tw = sprite && sprite->texture ? static_cast<float>(sprite->texture->width()) : 1.0f;
    const float th = sprite && sprite->texture ? static_cast<float>(sprite->texture->height()) : 1.0f;
    auto vertex = [&](Vec2 local) {
        const float u = area.width != 0 ? (local.x - area.x) / area.width : 0;
        const float v = area.height != 0 ? (local.y - area.y) / area.height : 0;
        // Local y grows upwards and texture rows downwards, so v is flipped. Dividing by the
        // texture's size turns sprite pixels into 0..1 coordinates.
        const Vec2 uv = sprite ? Vec2{(src.x + u * src.width) / tw, (src.y + (1 - v) * src.height) / th} : Vec2{u, 1 - v};
        return Vertex{context.ToPixels(world, local), uv, c};
    };
    std::vector<Vertex> vertices{vertex(centre)};
    for (float a : angles) vertices.push_back(vertex(RayExit(area, a)));
    std::vector<int> indices;
    // Vertex 0 is the centre, and each neighbouring pair on the rim closes a triangle with it.
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    context.backend.DrawTriangles(sprite ? sprite->texture.get() : nullptr, vertices, indices);
}

void Image::Fields(FieldBinder& fields) {
    Graphic::Fields(fields);
    fields("sprite", sprite);
    fields("imageType", type);  // "type" names the component itself in templates
    fields("fillMethod", fillMethod);
    fields("fillOrigin", fillOrigin);
    fields("fillAmount", fillAmount);
    fields("fillClockwise", fillClockwise);
    fields("preserveAspect", preserveAspect);
}

}  // namespace engine
