/*
 * Moves the camera by itself through three sequences, Pan, GlideAndZoom and ZoomOut, which share
 * the handle `moving`. A Call method first passes through BeginMove, which stops the running move
 * and refuses the new one if the room, a needed target or the camera is absent. The sequences then
 * advance per fixed step and place the view with PlaceCamera, which clamps it to the room through
 * CameraDrag. Zooms interpolate between the loaded room's maxZoomValue and MinZoomValue and resize
 * the camera that CameraDrag pans. A move that runs to its end calls its callback last.
 */
#include "rooms/camera/CameraFocus.h"

#include <string>
#include <utility>

#include "core/popups/PopUpManager.h"
#include "engine/assets/FieldBinder.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Log.h"
#include "rooms/GameHud.h"
#include "rooms/ItemNode.h"
#include "rooms/LoadedRoom.h"
#include "rooms/RoomData.h"
#include "rooms/RoomObject.h"
#include "rooms/camera/CameraDrag.h"

namespace {
constexpr float kTimeLimit = 3;
// A pan's step grows by this much every fixed step.
constexpr float kPanAcceleration = 0.015f;
// Progress of a glide or a zoom-out per fixed step: 23 steps from end to end.
constexpr float kZoomStep = 0.045f;

// Blocks every touch with the pop-up manager's top blocker; without a pop-up manager nothing is blocked.
void InputBlocker(bool on) {
    if (PopUpManager* popUps = PopUpManager::instance.Get()) popUps->SetTopBlocker(on);
}

// Keeps the input blocker on while a pan runs, also when the pan is stopped from outside.
class InputBlock {
public:
    InputBlock() { InputBlocker(true); }
    ~InputBlock() { Release(); }
    InputBlock(const InputBlock&) = delete;
    InputBlock& operator=(const InputBlock&) = delete;
    void Release() {
        // The exchange makes a second call do nothing, so when Pan has released early the
        // destructor can't lift a blocker its callback has since put on.
        if (std::exchange(held, false)) InputBlocker(false);
    }

private:
    bool held = true;
};

// A straight step in three dimensions from `from` towards `to`, at most `maxDistance` long.
engine::Vec3 MoveTowards(engine::Vec3 from, engine::Vec3 to, float maxDistance) {
    const engine::Vec3 offset = to - from;
    const float distance = offset.Length();
    if (distance <= maxDistance || distance == 0) return to;
    return from + offset * (maxDistance / distance);
}
}  // namespace

void CameraFocus::Awake() {
    // The main canvas's focus flies to a spot whose new item waits for it.
    Listen(ItemNode::OnCameraCalled, [this](engine::SceneObject& spot, std::function<void()>& arrived) {
        const GameHud* hud = GameHud::instance.Get();
        // Only the focus the HUD names answers, and the exchange below empties `arrived`, so a
        // listener that finds it empty leaves the call alone.
        if (!arrived || !hud || hud->focus != this) return;
        CallTarget(&spot, std::exchange(arrived, {}));
    });
}

void CameraFocus::Fields(engine::FieldBinder& f) {
    f("mCamera", mCamera);
    f("cameraDrag", cameraDrag);
    f("FocusArea", FocusArea);
    f("ScreenArea", ScreenArea);
    f("MinZoomValue", MinZoomValue);
}

std::optional<float> CameraFocus::MaxZoomValue() {
    RoomObject* room = LoadedRoom::Get().Get();
    if (!room || !room->data) return std::nullopt;
    return room->data->maxZoomValue;
}

bool CameraFocus::InfiniteCameraCanSeePoint(const engine::Camera& camera, engine::Vec3 point) {
    const engine::Vec2 viewport = camera.WorldToViewportPoint({point.x, point.y});
    return viewport.x >= 0 && viewport.x < 1 && viewport.y >= 0 && viewport.y < 1;
}

bool CameraFocus::BeginMove(const char* move, bool needsTarget, const engine::SceneObject* target,
                            const Callback& done) {
    // Stopped before the checks, so even a refused request ends the running move, whose callback
    // is then not run.
    StopSequence(moving);
    const char* missing = nullptr;
    if (!MaxZoomValue()) {
        missing = "no room loaded";
    } else if (needsTarget && !target) {
        missing = "no target";
    } else if (!RoomCamera()) {
        missing = "no room camera";
    }
    if (!missing) return true;
    engine::Log::Warning(std::string("CameraFocus.") + move + ": " + missing + ", the move ends at once");
    // Runs inside the Call method, before it returns, so callers must be ready for the callback at
    // once.
    if (done) done();
    return false;
}

void CameraFocus::CallTarget(engine::SceneObject* PositionToTarget, Callback EndFollowCallBack) {
    if (!BeginMove("CallTarget", true, PositionToTarget, EndFollowCallBack)) return;
    // BeginMove has ruled out a null target. Pan gets a copy of the position and so ignores later
    // movement of the target.
    moving = StartSequence(Pan(PositionToTarget->transform().position(), std::move(EndFollowCallBack)));
}

void CameraFocus::CallTargetAndZoom(engine::SceneObject* PositionToTarget, Callback EndTargetCallback, float Offset) {
    if (!BeginMove("CallTargetAndZoom", true, PositionToTarget, EndTargetCallback)) return;
    // The reference, unlike a copied position, lets the glide follow the target and notice when it
    // is gone.
    moving = StartSequence(GlideAndZoom(PositionToTarget->ref(), std::move(EndTargetCallback), Offset));
}

void CameraFocus::CallUnfocus(Callback EndCallback) {
    if (!BeginMove("CallUnfocus", false, nullptr, EndCallback)) return;
    moving = StartSequence(ZoomOut(std::move(EndCallback)));
}

engine::Camera* CameraFocus::RoomCamera() const { return cameraDrag ? cameraDrag->mCamera.Get() : nullptr; }

engine::Vec2 CameraFocus::CameraPosition() const { return object().transform().position(); }

void CameraFocus::PlaceCamera(engine::Vec2 position) {
    // Clamped with the camera size of this moment, so a zoom must set the size before it places
    // the camera.
    const engine::Vec2 kept = cameraDrag ? cameraDrag->ClampToRoom(position) : position;
    nextposition = {kept.x, kept.y, kCameraZ};
    object().transform().SetPosition(kept);
}

// Projects the target to the screen and into ScreenArea's local space, then compares it with
// FocusArea's rect. With the camera, an area or the drag component absent it answers false, and
// the pan runs to its time limit.
bool CameraFocus::TargetInFocusArea(engine::Vec2 target) const {
    const engine::Camera* camera = engine::Camera::main();
    const engine::RectTransform* screenArea = ScreenArea.Get();
    const engine::RectTransform* focusArea = FocusArea.Get();
    if (!camera || !screenArea || !focusArea || !cameraDrag) return false;
    const engine::Canvas* canvas = screenArea->object().GetComponentInParent<engine::Canvas>();
    engine::Vec2 local;
    if (!engine::RectTransform::ScreenPointToLocalPointInRectangle(
            *screenArea, camera->WorldToScreenPoint(target), canvas ? canvas->eventCamera() : nullptr, local)) {
        return false;
    }
    const engine::Rect area = focusArea->rect();
    // ClampToRoom returns the bound itself once the view is pushed past it, which is what the
    // exact comparisons below look for; a view larger than the room has bound 0 and sits at 0, so
    // it passes as well.
    const engine::Vec2 bound = cameraDrag->clampCameraPos();
    const engine::Vec2 at = CameraPosition();
    // An axis on which the view cannot move any further passes too.
    const bool xIn = (area.xMin() < local.x && local.x < area.xMax()) || at.x == -bound.x || at.x == bound.x;
    const bool yIn = (area.yMin() < local.y && local.y < area.yMax()) || at.y == -bound.y || at.y == bound.y;
    return xIn && yIn;
}

engine::Sequence CameraFocus::Pan(engine::Vec2 target, Callback done) {
    InputBlock block;
    // StartTime holds the deadline, not the moment the pan began.
    StartTime = engine::Time::time() + kTimeLimit;
    float stepLength = 0;
    co_await engine::NextFixedStep();
    while (true) {
        stepLength += kPanAcceleration;
        // Only the sideways share of the step moves the view: the camera stays at its height.
        const engine::Vec2 at = CameraPosition();
        // The step runs from z -10 to z 0, and only its x and y are kept. For a target 10 units to
        // the side, the tenth step of 0.15 covers 0.15 * 10 / 14.14 = 0.106 sideways; at 1 unit it
        // would cover only 0.015, so the pan eases in on the target.
        const engine::Vec3 step = MoveTowards({at.x, at.y, kCameraZ}, {target.x, target.y, 0}, stepLength);
        PlaceCamera({step.x, step.y});
        if (TargetInFocusArea(target) || engine::Time::time() >= StartTime) break;
        co_await engine::NextFixedStep();
    }
    // Released before the callback, so what it starts is not caught under the pan's blocker.
    block.Release();
    if (done) done();
}

engine::Sequence CameraFocus::GlideAndZoom(engine::Ref<engine::SceneObject> target, Callback done, float offset) {
    StartTime = engine::Time::time() + kTimeLimit;
    const engine::Vec2 origin = CameraPosition();
    float progress = 0;
    const auto aimAt = [offset](const engine::SceneObject& o) {
        return o.transform().position() + engine::Vec2{0, offset};
    };
    engine::Vec2 aim = aimAt(*target);
    co_await engine::NextFixedStep();
    while (true) {
        // Looked up again each step, as the room or camera may go while the sequence waits; the
        // callback still runs then.
        const std::optional<float> maxZoom = MaxZoomValue();
        engine::Camera* view = RoomCamera();
        if (!maxZoom || !view) {
            engine::Log::Warning("CameraFocus.CallTargetAndZoom: the room went, the move ends");
            break;
        }
        progress += kZoomStep;
        const engine::Vec2 next = engine::Vec2::Lerp(origin, aim, progress);
        // A view already zoomed in keeps its size: moving from pet to pet does not zoom out and in.
        if (view->orthographicSize != MinZoomValue) view->orthographicSize = engine::Lerp(*maxZoom, MinZoomValue, progress);
        PlaceCamera(next);
        if (progress > 1) break;
        // A walking pet is followed; one that went leaves the last aim.
        if (const engine::SceneObject* followed = target.Get()) aim = aimAt(*followed);
        co_await engine::NextFixedStep();
    }
    if (done) done();
}

engine::Sequence CameraFocus::ZoomOut(Callback done) {
    StartTime = engine::Time::time() + kTimeLimit;
    const float startSize = mCamera ? mCamera->orthographicSize : RoomCamera()->orthographicSize;
    // Starts where the current size lies between the two zooms: with MinZoomValue 3, room zoom 5
    // and size 4 it begins at 0.5 and needs 12 steps, not 23.
    float progress = engine::InverseLerp(MinZoomValue, *MaxZoomValue(), startSize);
    co_await engine::NextFixedStep();
    while (true) {
        const std::optional<float> maxZoom = MaxZoomValue();
        engine::Camera* view = RoomCamera();
        if (!maxZoom || !view) {
            engine::Log::Warning("CameraFocus.CallUnfocus: the room went, the move ends");
            break;
        }
        progress += kZoomStep;
        view->orthographicSize = engine::Lerp(MinZoomValue, *maxZoom, progress);
        // The growing view is pushed back inside the room.
        PlaceCamera(CameraPosition());
        if (progress > 1) break;
        co_await engine::NextFixedStep();
    }
    if (done) done();
}
