#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/util/Math.h"

namespace engine {
class SceneObject;
}

// Drags a carousel's content strip sideways and snaps it to whole pages of DeltaLimit: a swipe
// that ends past its start settles one page on, leaning 400 units its way plus the last flick.
// The snap glides for a quarter second of game time; afterwards the strip is held at its page.
class UIDragger : public engine::Component,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
public:
    // How far a released swipe leans towards its side before the snap rounds it to a page.
    static constexpr float kSwipeLean = 400;
    static constexpr float kFakeSwipeDelta = 25;

    engine::Ref<engine::SceneObject> DragTarget;
    engine::Vec2 StartDragPositon;
    engine::Vec2 StartDragObjectPosition;
    engine::Vec2 EndDragObjectPosition;
    engine::Vec2 EndTargetVector;
    float DragResistance = 1;
    bool IsDraging = false;
    float StartTime = 0;
    // No bounds when looped; the content itself never wraps.
    bool Looped = true;
    float MinX = -1;
    float MaxX = -1;
    float DeltaLimit = 1000;

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;
    void Update() override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    // A swipe without a finger, as the page arrows make it.
    void FakeSwipe(float FakeSwipeDelta);
    void FakeSwipeLeft() { FakeSwipe(-kFakeSwipeDelta); }
    void FakeSwipeRight() { FakeSwipe(kFakeSwipeDelta); }
    // Back to the first page at once.
    void ResetContent();

private:
    engine::Vec2 TargetPosition() const;
    void MoveTarget(engine::Vec2 local);
    float SnapToPage(float x) const;
};
