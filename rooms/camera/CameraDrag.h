#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/util/Event.h"
#include "engine/util/Math.h"

class RoomObject;

namespace engine {
class Camera;
class CanvasGroup;
class Collider;
class SceneObject;
}  // namespace engine

// Pans the loaded room under the player's finger. It sits on the full-screen touch area in front
// of the room, moves the room camera exactly as far as the finger went, keeps the view inside the
// room, lets it coast after a quick release, fades the HUD while a finger rests on the room and
// puffs dust where the player tapped.
class CameraDrag : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IDragHandler,
                   public engine::IPointerClickHandler {
public:
    static constexpr const char* NewRoomTutorialKey = "NewRoomTutorial";

    // What the finger on the room did, for the active pet to answer: a quick tap, a hold that
    // began, and the end of that hold.
    static inline engine::Event<> OnQuickTap;
    static inline engine::Event<> OnHoldStarted;
    static inline engine::Event<> OnHoldEnded;
    static std::string FirstTimeInRoomKey(int room) { return "FirstTimeInRoom_" + std::to_string(room); }

    // Panning is frozen while a care action runs, while no room is loaded, or while set here.
    // Setting it sets only the component's own flag.
    static bool Locked();
    static void SetLocked(bool locked) { _Locked = locked; }
    // Switches the touch area on or off, so the room stops or resumes receiving the pointer.
    static void BoxColliderEnabled(bool bcEnable);

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;
    void Start() override;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;

    void UpdateBoundsOnRoom(RoomObject& room);
    // The room whose pet came back: the HUD must be visible for it.
    void CatIsBack(int value);

    // World units per screen pixel across the view.
    float pixelDistance() const;
    // How far the camera centre may stray from the room origin on each axis at the current zoom.
    // Never negative: a view larger than the room stays on its centre.
    engine::Vec2 clampCameraPos() const;
    // A camera position kept within clampCameraPos of the room origin.
    engine::Vec2 ClampToRoom(engine::Vec2 position) const;

    float limitMinX = -10, limitMaxX = 10;
    float limitMinY = -10, limitMaxY = 10;
    float slideForce = 0.3f;
    float maxSlideMagnitude = 0.15f;
    engine::Ref<engine::Camera> mCamera;
    engine::Ref<engine::CanvasGroup> MainCanvasGroup;
    float aspectRatio = 50;
    engine::Vec2 oldMousePos;
    engine::Vec2 slideVector;
    // The collider the room's touches arrive through; the main canvas switches it on and off.
    engine::Ref<engine::Collider> mCollider;
    engine::Ref<engine::SceneObject> newRoomTutorial;
    // A quick tap: the next HUD fade-in skips its wait and the pet's trigger.
    bool skipAll = false;
    float timeWhenPointerDown = 0;
    // The pet went into "PlaceObject" on a long press and must be let go.
    bool placingObject = false;

private:
    static inline bool _Locked = false;
    static inline engine::Ref<engine::Collider> boxColl;

    void RestartFade(engine::Sequence next);
    // Moves the camera by a world offset, kept inside the room.
    void MoveCamera(engine::Vec2 worldDelta);
    engine::Sequence Slide();
    engine::Sequence FadeOutHud();
    engine::Sequence FadeInHud();

    engine::SequenceHandle fade;
    engine::SequenceHandle slide;
};
