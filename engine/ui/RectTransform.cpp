/*
 * Works out a rectangle from its parent's size and its anchors, and writes the matching local
 * position to the transform. Sizes are computed on demand up the chain of parents, but the
 * position changes only when a layout runs, so code that sets the fields directly must call
 * ApplyLayout afterwards. The last position written is remembered, which lets the next layout tell
 * an outside move from its own. Screen tests run the other way, through the inverse world matrix.
 */
#include "engine/ui/RectTransform.h"

#include "engine/assets/FieldBinder.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// Looks at the direct parent only: an object without a RectTransform in between ends the chain.
RectTransform* RectTransform::parentRect() const {
    SceneObject* parent = object().parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::rect() const {
    const RectTransform* parent = parentRect();
    return RectIn(parent ? parent->rect().size() : Vec2{0, 0});
}

Rect RectTransform::RectIn(Vec2 parentSize) const {
    // In a parent 400 wide, anchors 0.25 to 0.75 span 200, and a sizeDelta of 20 makes the width
    // 220. With the pivot at 0.5, x is then -110.
    const Vec2 size{parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
                    parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReferenceIn(const Rect& p) const {
    // The anchor point the pivot sits at: between the anchors, where the pivot is.
    return {p.x + p.width * Lerp(anchorMin.x, anchorMax.x, pivot.x), p.y + p.height * Lerp(anchorMin.y, anchorMax.y, pivot.y)};
}

void RectTransform::ApplyLayout() {
    // A rectangle with no rectangle above it (a canvas) is placed by its transform alone.
    if (const RectTransform* parent = parentRect()) ApplyLayoutIn(parent->rect());
}

void RectTransform::ApplyLayoutIn(const Rect& parent) {
    Transform& t = object().transform();
    const Vec2 reference = AnchorReferenceIn(parent);
    // Moved by code since the last layout (a tween, a re-parent that kept the world position):
    // the move stands, and the offset from the anchors follows it.
    if (applied && t.localPosition() != *applied) anchoredPosition = t.localPosition() - reference;
    // After an outside move this sum gives the moved position back: with the reference at 100 and
    // the object moved from 110 to 130, the offset becomes 30.
    applied = reference + anchoredPosition;
    t.SetLocalPosition(*applied);
}

std::array<Vec2, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    const Affine2 world = object().transform().WorldMatrix();
    return {world.Apply({r.xMin(), r.yMin()}), world.Apply({r.xMin(), r.yMax()}), world.Apply({r.xMax(), r.yMax()}),
            world.Apply({r.xMax(), r.yMin()})};
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    anchoredPosition = position;
    ApplyLayout();
}

void RectTransform::SetSizeDelta(Vec2 size) {
    sizeDelta = size;
    ApplyLayout();
}

// Solves the size formula of RectIn for sizeDelta. For a width of 300 in a parent 400 wide with
// anchors 0 to 0.5, sizeDelta.x becomes 300 - 200 = 100.
void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    Vec2 parentSize{0, 0};
    if (const RectTransform* parent = parentRect()) parentSize = parent->rect().size();
    if (axis == RectAxis::Horizontal) {
        sizeDelta.x = size - parentSize.x * (anchorMax.x - anchorMin.x);
    } else {
        sizeDelta.y = size - parentSize.y * (anchorMax.y - anchorMin.y);
    }
    ApplyLayout();
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
    ApplyLayout();
}

bool RectTransform::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen, const Camera* camera,
                                                       Vec2& local) {
    // Without a camera, screen pixels are taken as world units.
    const Vec2 world = camera ? camera->ScreenToWorldPoint(screen) : screen;
    const Affine2 matrix = rect.object().transform().WorldMatrix();
    // A zero determinant, as from a scale of zero, has no inverse; `local` is then left untouched.
    if (matrix.a * matrix.d - matrix.b * matrix.c == 0.0f) return false;
    local = matrix.Inverse().Apply(world);
    return true;
}

bool RectTransform::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screen, const Camera* camera,
                                                       Vec2& world) {
    Vec2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, camera, local)) return false;
    world = rect.object().transform().TransformPoint(local);
    return true;
}

// Tested in local units, so rotation and scale are accounted for. The edges count as inside, so
// two rectangles that touch both contain a point on their shared border.
bool RectTransform::RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen, const Camera* camera) {
    Vec2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, camera, local)) return false;
    const Rect r = rect.rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

void RectTransform::Fields(FieldBinder& fields) {
    fields("anchorMin", anchorMin);
    fields("anchorMax", anchorMax);
    fields("pivot", pivot);
    fields("anchoredPosition", anchoredPosition);
    fields("sizeDelta", sizeDelta);
}

}  // namespace engine
