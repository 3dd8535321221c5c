/*
 * Supplies the rectangle, hit test and final colour that drawable elements share, worked out
 * afresh on each call, so a change to a field needs no invalidation.
 */
#include "engine/ui/Graphic.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return object().GetComponent<RectTransform>(); }

Rect Graphic::rect() const {
    const RectTransform* rt = rectTransform();
    return rt ? rt->rect() : Rect{};
}

// Edges count as inside, so a point on the border between two touching graphics hits both.
bool Graphic::HitTest(Vec2 local) const {
    const Rect r = rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Color Graphic::DrawColor(float alpha) const {
    Color c{color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * alpha};
    if (material) c = {c.r * material->color.r, c.g * material->color.g, c.b * material->color.b, c.a * material->color.a};
    return c;
}

void Graphic::Fields(FieldBinder& fields) {
    fields("color", color);
    fields("raycastTarget", raycastTarget);
}

}  // namespace engine
