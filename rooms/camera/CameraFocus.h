#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"
#include "engine/util/Math.h"

class CameraDrag;

namespace engine {
class Camera;
class RectTransform;
class SceneObject;
}  // namespace engine

// Moves the room camera on the game's behalf: pans until a point shows inside the focus area,
// glides to a pet while zooming in, or zooms back out to the room's view. One move at a time, each
// advancing once per fixed step and calling back once when it ends; a move replaced by another
// ends without calling back.
class CameraFocus : public engine::Component {
public:
    using Callback = std::function<void()>;

    // The camera always looks from here; room objects stand on the plane z = 0.
    static constexpr float kCameraZ = -10;

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;

    // Pans towards where the target is now, with input blocked, until it shows inside the focus
    // area, the view meets the room's edge, or 3 s have passed.
    void CallTarget(engine::SceneObject* PositionToTarget, Callback EndFollowCallBack);
    // Glides to `Offset` above the target, following it, while zooming in to MinZoomValue.
    void CallTargetAndZoom(engine::SceneObject* PositionToTarget, Callback EndTargetCallback, float Offset);
    // Zooms back out to the room's own zoom.
    void CallUnfocus(Callback EndCallback);
    // The point lies inside the camera's view (viewport x and y in [0, 1)).
    static bool InfiniteCameraCanSeePoint(const engine::Camera& camera, engine::Vec3 point);

    // The zoom of the loaded room's normal view; none while no room is loaded.
    static std::optional<float> MaxZoomValue();

    engine::Ref<engine::Camera> mCamera;
    engine::Ref<CameraDrag> cameraDrag;
    engine::Ref<engine::RectTransform> FocusArea;
    engine::Ref<engine::RectTransform> ScreenArea;
    float MinZoomValue = 3;
    engine::Vec3 nextposition;
    float StartTime = 0;

private:
    // Stops the running move; false (with a warning, and the callback run at once) when a move
    // cannot start.
    bool BeginMove(const char* move, bool needsTarget, const engine::SceneObject* target, const Callback& done);
    engine::Sequence Pan(engine::Vec2 target, Callback done);
    engine::Sequence GlideAndZoom(engine::Ref<engine::SceneObject> target, Callback done, float offset);
    engine::Sequence ZoomOut(Callback done);
    bool TargetInFocusArea(engine::Vec2 target) const;
    // The camera the drag component pans, which the zooms resize.
    engine::Camera* RoomCamera() const;
    engine::Vec2 CameraPosition() const;
    void PlaceCamera(engine::Vec2 position);

    engine::SequenceHandle moving;
};
