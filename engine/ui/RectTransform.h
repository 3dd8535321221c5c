#pragma once

#include <array>
#include <optional>

#include "engine/render/Rect.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;

enum class RectAxis { Horizontal, Vertical };

// An interface element's rectangle, placed in its parent's rectangle by anchors (0..1 of the
// parent), a pivot (0..1 of itself) and an offset of the pivot from the anchor point. It writes
// its object's local position; rotation and scale stay the transform's.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};

    // The rectangle in local units, relative to the pivot.
    Rect rect() const;
    // World corners: lower left, upper left, upper right, lower right.
    std::array<Vec2, 4> GetWorldCorners() const;
    RectTransform* parentRect() const;

    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 size);
    // Makes the rectangle this wide or high whatever the anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Fills the parent completely.
    void Stretch();
    // Writes the object's local position from the anchors in its parent's rectangle; the canvas
    // does it every frame, top down. Without a parent rectangle the transform is left alone. A
    // position code gave the transform since the last layout is kept: the anchored position is
    // taken from it.
    void ApplyLayout();
    // The same, in the parent rectangle `parent` already measured: the canvas's pass hands each
    // level's rectangle down instead of measuring it again up the whole chain.
    void ApplyLayoutIn(const Rect& parent);
    // The rectangle inside a parent rectangle of that size.
    Rect RectIn(Vec2 parentSize) const;

    // A screen point (pixels, y up) on the rectangle's plane in its local units. `camera` is null for
    // a screen-space canvas. False when the rectangle is degenerate.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen, const Camera* camera,
                                                   Vec2& local);
    // The same point on the rectangle's plane in world units.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screen, const Camera* camera,
                                                   Vec2& world);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen, const Camera* camera);

    void Awake() override { ApplyLayout(); }
    void Fields(FieldBinder& fields) override;

private:
    Vec2 AnchorReferenceIn(const Rect& parent) const;
    std::optional<Vec2> applied;  // the local position the last layout wrote
};

}  // namespace engine
