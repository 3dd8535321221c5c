/*
 * Turns pointer events on the room into camera movement, HUD fades and tap or hold events. A press
 * records its time and place and starts the delayed fade-out; drags move the camera and build up
 * slideVector, which the release scales, caps and hands to Slide. Drags and coasting both go
 * through MoveCamera, so the limits set by UpdateBoundsOnRoom hold for both. The fades share one
 * handle and pass state through skipAll and placingObject. The lock flag and boxColl are static,
 * shared by all instances.
 */
#include "rooms/camera/CameraDrag.h"

#include <algorithm>

#include "core/effects/GameEmmiterController.h"
#include "engine/anim/Animator.h"
#include "engine/assets/FieldBinder.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PrefStore.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "engine/util/Services.h"
#include "rooms/CareAction.h"
#include "rooms/DoggoTimmer.h"
#include "rooms/LoadedRoom.h"
#include "rooms/RoomController.h"
#include "rooms/RoomObject.h"

namespace {
// A tap shorter than this is a tap, not a hold: the HUD never starts to fade.
constexpr float kHoldDelay = 0.2f;
// The HUD fades at this many full alphas per second.
constexpr float kFadeSpeed = 3;
// Coasting stops once the view moves this little per frame.
constexpr float kMinSlide = 0.05f;
// Applied once per frame: a release at the default cap of 0.15 drops below kMinSlide after 22
// frames.
constexpr float kSlideDamping = 0.95f;
// The visible area keeps this share of the room's limits as a margin.
constexpr float kBoundsMargin = 0.995f;
}  // namespace

bool CameraDrag::Locked() {
    return CareAction::Running() || !LoadedRoom::Get() || _Locked;
}

void CameraDrag::BoxColliderEnabled(bool bcEnable) {
    if (boxColl) boxColl->SetEnabled(bcEnable);
}

void CameraDrag::Fields(engine::FieldBinder& f) {
    f("limitMinX", limitMinX);
    f("limitMaxX", limitMaxX);
    f("limitMinY", limitMinY);
    f("limitMaxY", limitMaxY);
    f("slideForce", slideForce);
    f("maxSlideMagnitude", maxSlideMagnitude);
    f("mCamera", mCamera);
    f("MainCanvasGroup", MainCanvasGroup);
    f("aspectRatio", aspectRatio);
    f("mCollider", mCollider);
    f("newRoomTutorial", newRoomTutorial);
}

void CameraDrag::Awake() {
    // The static initialiser runs once, so the reset hook is registered a single time however many
    // instances awake; it clears statics that outlive any one component.
    static const bool resetRegistered = [] {
        engine::StaticState::OnReset([] {
            _Locked = false;
            boxColl.Reset();
        });
        return true;
    }();
    (void)resetRegistered;

    Listen(RoomController::OnRoomLoaded, [this](RoomObject& room) { UpdateBoundsOnRoom(room); });
    if (!mCamera) mCamera = engine::RefTo(engine::Camera::main());
    if (!boxColl) boxColl = mCollider ? mCollider : engine::RefTo(object().GetComponent<engine::Collider>());
}

void CameraDrag::Start() {
    Listen(DoggoTimmer::onCatBack, [this](int room) { CatIsBack(room); });
}

// An orthographic view is 2 * size high and aspectRatio times that wide; at size 5 and 1920x1080
// that is 17.78 units over 1920 pixels, about 0.0093 per pixel.
float CameraDrag::pixelDistance() const {
    const float size = mCamera ? mCamera->orthographicSize : 0;
    return aspectRatio * size / static_cast<float>(engine::Screen::width()) * 2;
}

// Room half-size minus view half-size, so the view's edge, not its centre, stops at the limit.
// With limits of 10, size 5 and aspect 1.5, x is (10 - 7.5) * 0.995 = 2.49 and y is 4.98.
engine::Vec2 CameraDrag::clampCameraPos() const {
    const float size = mCamera ? mCamera->orthographicSize : 0;
    // A view wider or taller than the room has no room to move on that axis: it stays centred.
    return {std::max(0.0f, (limitMaxX - size * aspectRatio) * kBoundsMargin),
            std::max(0.0f, (limitMaxY - size) * kBoundsMargin)};
}

engine::Vec2 CameraDrag::ClampToRoom(engine::Vec2 position) const {
    const engine::Vec2 bound = clampCameraPos();
    return {engine::Clamp(position.x, -bound.x, bound.x), engine::Clamp(position.y, -bound.y, bound.y)};
}

void CameraDrag::MoveCamera(engine::Vec2 worldDelta) {
    if (!mCamera) return;
    engine::Transform& view = mCamera->object().transform();
    view.SetPosition(ClampToRoom(view.position() + worldDelta));
}

void CameraDrag::OnPointerDown(engine::PointerEventData& data) {
    timeWhenPointerDown = engine::Time::time();
    oldMousePos = data.position;
    // A new press ends any coasting, even while locked, so the old slide can't pull against the
    // finger.
    slideVector = {};
    StopSequence(slide);
    if (Locked()) return;
    RestartFade(FadeOutHud());
}

void CameraDrag::OnDrag(engine::PointerEventData& data) {
    if (Locked()) return;
    const engine::Vec2 delta = data.position - oldMousePos;
    oldMousePos = data.position;
    MoveCamera(delta * -pixelDistance());
    // Recent movement outweighs old: each event keeps a quarter of the past and adds a hundredth
    // of the pixel delta. Steady 30-pixel events settle at 0.3 / 0.75 = 0.4, which the default
    // slideForce turns into 0.12 on release.
    slideVector = slideVector * 0.25f + delta * 0.01f;
}

void CameraDrag::OnPointerUp(engine::PointerEventData&) {
    // Comes before the lock check: the lock may have been set after the press faded the HUD, which
    // must still come back.
    RestartFade(FadeInHud());
    if (Locked()) return;
    slideVector = slideVector * slideForce;
    if (slideVector.Length() > maxSlideMagnitude) slideVector = slideVector.Normalized() * maxSlideMagnitude;
    StopSequence(slide);
    slide = StartSequence(Slide());
}

void CameraDrag::OnPointerClick(engine::PointerEventData& data) {
    // skipAll has to be set before the RestartFade below, whose FadeInHud reads it.
    if (engine::Time::time() < timeWhenPointerDown + kHoldDelay) {
        skipAll = true;
        OnQuickTap();
    }
    if (!data.dragging) {
        const int quantity = engine::Random::Range(5, 7);
        if (GameEmmiterController* bursts = GameEmmiterController::instance.Get())
            bursts->EmmitAtPosition(eEmitterType::TapDust, data.pressWorldPosition, quantity);
    }
    RestartFade(FadeInHud());
}

void CameraDrag::UpdateBoundsOnRoom(RoomObject& room) {
    if (room.data) {
        // Centred on the room origin wherever the rectangle lies.
        limitMinX = -room.data->Bounds.width / 2;
        limitMaxX = room.data->Bounds.width / 2;
        limitMinY = -room.data->Bounds.height / 2;
        limitMaxY = room.data->Bounds.height / 2;
    } else {
        engine::Log::Warning("CameraDrag: room " + std::to_string(room.UniqueId) +
                             " has no room data, the view keeps its old bounds");
    }
    aspectRatio = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    if (room.UniqueId <= 0) return;

    engine::PrefStore& prefs = engine::Prefs();
    if (prefs.GetInt(NewRoomTutorialKey) == 0) {
        prefs.SetInt(NewRoomTutorialKey, 1);
        if (newRoomTutorial) newRoomTutorial->SetActive(true);
    }
    const std::string firstVisit = FirstTimeInRoomKey(room.UniqueId);
    if (prefs.GetInt(firstVisit) == 0) {
        prefs.SetInt(firstVisit, 1);
        engine::Log::Warning("NEED TO CREATE NEW ROOM OFFER!!");
    }
}

void CameraDrag::CatIsBack(int value) {
    if (value == LoadedRoom::ID()) RestartFade(FadeInHud());
}

// Stopping the old fade first keeps two sequences from driving alpha in opposite directions; it
// also cancels a FadeOutHud still in its wait, so a short press never raises OnHoldStarted.
void CameraDrag::RestartFade(engine::Sequence next) {
    StopSequence(fade);
    fade = StartSequence(std::move(next));
}

engine::Sequence CameraDrag::Slide() {
    while (slideVector.Length() > kMinSlide) {
        MoveCamera(-slideVector);
        slideVector = slideVector * kSlideDamping;
        co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
}

engine::Sequence CameraDrag::FadeOutHud() {
    co_await engine::Wait(kHoldDelay);
    OnHoldStarted();
    placingObject = true;
    engine::CanvasGroup* hud = MainCanvasGroup.Get();
    if (!hud) co_return;
    hud->interactable = false;
    hud->blocksRaycasts = false;
    while (hud && hud->alpha > 0) {
        hud->alpha = std::max(0.0f, hud->alpha - engine::Time::deltaTime() * kFadeSpeed);
        co_await engine::NextFrame();
        // Fetched again after each frame, since the canvas group may be gone by the time the
        // sequence resumes.
        hud = MainCanvasGroup.Get();
    }
}

engine::Sequence CameraDrag::FadeInHud() {
    if (skipAll) {
        skipAll = false;
    } else {
        co_await engine::Wait(kHoldDelay);
        // Pairs with OnHoldStarted: raised only if a hold began, and clearing placingObject keeps
        // a later fade-in from raising it again.
        if (placingObject) OnHoldEnded();
        placingObject = false;
        skipAll = false;
    }
    while (engine::CanvasGroup* hud = MainCanvasGroup.Get()) {
        // Input returns only at full alpha, about a third of a second after a start from 0.
        if (hud->alpha >= 1) {
            hud->interactable = true;
            hud->blocksRaycasts = true;
            co_return;
        }
        hud->alpha = std::min(1.0f, hud->alpha + engine::Time::deltaTime() * kFadeSpeed);
        co_await engine::NextFrame();
    }
}
