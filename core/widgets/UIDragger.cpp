/*
 * Moves a content strip with the pointer and, on release, glides it to a page. OnBeginDrag records
 * where pointer and strip stood, OnDrag places the strip relative to those, and OnEndDrag picks
 * the page and stamps StartTime, from which Update interpolates. FakeSwipe fills the same fields
 * without a pointer, so Update finishes its move too. IsDraging keeps Update off the strip during
 * a drag.
 */
#include "core/widgets/UIDragger.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/util/Log.h"

void UIDragger::Fields(engine::FieldBinder& f) {
    f("DragTarget", DragTarget);
    f("DragResistance", DragResistance);
    f("Looped", Looped);
    f("MinX", MinX);
    f("MaxX", MaxX);
    f("DeltaLimit", DeltaLimit);
}

void UIDragger::Awake() {
    if (!DragTarget) engine::Log::Warning("UIDragger: '" + object().name() + "' has no content to drag");
    // Both ends are equal, so Update holds the strip where the scene put it until the first swipe.
    EndDragObjectPosition = EndTargetVector = TargetPosition();
}

engine::Vec2 UIDragger::TargetPosition() const {
    engine::SceneObject* target = DragTarget.Get();
    return target ? target->transform().localPosition() : engine::Vec2{};
}

void UIDragger::MoveTarget(engine::Vec2 local) {
    if (engine::SceneObject* target = DragTarget.Get()) target->transform().SetLocalPosition(local);
}

float UIDragger::SnapToPage(float x) const {
    // A DeltaLimit of 0 turns snapping off and avoids a division by zero.
    if (DeltaLimit == 0) return x;
    return static_cast<float>(engine::RoundToInt(x / DeltaLimit)) * DeltaLimit;
}

void UIDragger::OnBeginDrag(engine::PointerEventData& data) {
    StartDragPositon = data.position;
    StartDragObjectPosition = TargetPosition();
    IsDraging = true;
}

void UIDragger::OnDrag(engine::PointerEventData& data) {
    const float x = StartDragObjectPosition.x + (data.position.x - StartDragPositon.x) * DragResistance;
    MoveTarget({x, TargetPosition().y});
}

void UIDragger::OnEndDrag(engine::PointerEventData& data) {
    IsDraging = false;
    EndDragObjectPosition = TargetPosition();
    const float lean = EndDragObjectPosition.x > StartDragObjectPosition.x ? kSwipeLean : -kSwipeLean;
    // With DeltaLimit 1000, a strip dragged from 0 to 150 and released without a last movement
    // gives 150 + 400 = 550, which rounds to page 1000; dragged only to 50 it gives 450 and
    // returns to 0.
    float page = SnapToPage(EndDragObjectPosition.x + lean + data.delta.x);
    if (!Looped) page = engine::Clamp(page, MinX, MaxX);
    EndTargetVector = {page, EndDragObjectPosition.y};
    StartTime = engine::Time::time();
}

void UIDragger::Update() {
    if (IsDraging) return;
    const float t = (engine::Time::time() - StartTime) * 4;
    if (t > 0) MoveTarget(engine::Vec2::Lerp(EndDragObjectPosition, EndTargetVector, t));
}

void UIDragger::FakeSwipe(float FakeSwipeDelta) {
    // Backdated by 0.1 s, so the next Update already has t at 0.4 or more.
    StartTime = engine::Time::time() - 0.1f;
    StartDragPositon = {};
    EndDragObjectPosition = StartDragObjectPosition = TargetPosition();
    const engine::Vec2 moved{EndDragObjectPosition.x + FakeSwipeDelta * DragResistance, EndDragObjectPosition.y};
    MoveTarget(moved);
    const float lean = FakeSwipeDelta > 0 ? kSwipeLean : -kSwipeLean;
    EndTargetVector = {SnapToPage(moved.x + lean + FakeSwipeDelta), EndDragObjectPosition.y};
}

void UIDragger::ResetContent() {
    const engine::Vec2 start{0, TargetPosition().y};
    MoveTarget(start);
    // Both ends move as well, otherwise the next Update would pull the strip back towards its
    // former page.
    EndDragObjectPosition = EndTargetVector = start;
}
