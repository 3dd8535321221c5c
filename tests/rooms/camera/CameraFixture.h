#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/effects/GameEmmiterController.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/NonDrawingGraphic.h"
#include "engine/ui/Presentation.h"
#include "engine/ui/RectTransform.h"
#include "pets/CatInteractionUI.h"
#include "rooms/Doggo.h"
#include "rooms/RoomController.h"
#include "rooms/RoomData.h"
#include "rooms/RoomObject.h"
#include "rooms/RoomRegistration.h"
#include "rooms/camera/CameraDrag.h"
#include "rooms/camera/CameraRegistration.h"
#include "support/Harness.h"

namespace camera_test {

// The pet's transitions: each trigger leads to a state of its own name, so the last one fired shows.
inline constexpr const char* kPetTransitions = R"({
  "parameters": [ {"name": "Idle", "type": "trigger"}, {"name": "PlaceObject", "type": "trigger"},
                  {"name": "ObjectPlaced", "type": "trigger"}, {"name": "ComeBack", "type": "trigger"},
                  {"name": "HasItem", "type": "bool"} ],
  "layers": [ { "default": "rest",
    "states": [ {"name": "rest"}, {"name": "Idle"}, {"name": "PlaceObject"}, {"name": "ObjectPlaced"},
                {"name": "ComeBack"} ],
    "transitions": [
      {"from": "any", "to": "Idle", "conditions": [{"parameter": "Idle"}]},
      {"from": "any", "to": "PlaceObject", "conditions": [{"parameter": "PlaceObject"}]},
      {"from": "any", "to": "ObjectPlaced", "conditions": [{"parameter": "ObjectPlaced"}]},
      {"from": "any", "to": "ComeBack", "conditions": [{"parameter": "ComeBack"}]}
    ] } ]
})";

// The game headless on a 1080 x 1920 screen (aspect 0.5625) with the pointer path of the program:
// a main camera, the room touch area (a collider) with its drag, the HUD group, and room 0 loaded.
class CameraTest : public ::testing::Test {
protected:
    CameraTest() {
        RegisterRoomComponents();
        RegisterCameraComponents();
        engine::Input::Reset();
        camera = h.Create("Main Camera")->AddComponent<engine::Camera>();

        hud = h.Create("HUD")->AddComponent<engine::CanvasGroup>();
        hint = h.Create("NewRoomHint");
        hint->SetActive(false);

        engine::SceneObject* touch = h.Create("RoomTouch");
        touch->SetActive(false);  // fields first, as a scene file sets them
        area = touch->AddComponent<engine::BoxCollider>();
        area->size = {1000, 1000};  // wherever the view goes
        drag = touch->AddComponent<CameraDrag>();
        drag->mCollider = engine::RefTo<engine::Collider>(area);
        drag->MainCanvasGroup = engine::RefTo(hud);
        drag->newRoomTutorial = hint->ref();
        touch->SetActive(true);

        engine::SceneObject* bursts = h.Create("Bursts");
        bursts->SetActive(false);
        auto* emitters = bursts->AddComponent<GameEmmiterController>();
        emitters->emitters.resize(6);
        dust = h.Create("TapDust", bursts)->AddComponent<engine::ParticleSystem>();
        emitters->emitters[static_cast<int>(eEmitterType::TapDust)] = engine::RefTo(dust);
        bursts->SetActive(true);
        RoomController::LoadRoom(0);
        h.Step();
    }
    ~CameraTest() override {
        CatInteractionUI::OnInteraction = false;
        engine::Screen::SetLogicalSize(engine::Screen::kLogicalWidth, engine::Screen::kLogicalHeight);
        engine::Input::Reset();
    }

    // A room of the given extent, as the registry announces it once loaded.
    void RoomOfSize(float width, float height, int id = 0) {
        auto data = std::make_shared<RoomData>();
        data->Bounds = {-width, 7, width, height};  // the position does not count
        testRoom.data = data;
        testRoom.UniqueId = id;
        drag->UpdateBoundsOnRoom(testRoom);
    }

    // The active pet, with an animator that shows the last trigger it got.
    engine::Animator* Pet() {
        engine::SceneObject* pet = h.Create("Pet");
        auto* doggo = pet->AddComponent<Doggo>();  // awake, it listens to the drag
        pet->SetActive(false);  // only its animator plays here
        auto* animator = h.Create("PetTransitions")->AddComponent<engine::Animator>();
        animator->SetController(engine::AnimatorController::Parse(kPetTransitions, "PetTransitions"));
        doggo->dogTransitions = engine::RefTo(animator);
        return animator;
    }

    void Press(engine::Vec2 p) { engine::Input::InjectPointer(engine::PointerPhase::Down, p); }
    void MoveTo(engine::Vec2 p) { engine::Input::InjectPointer(engine::PointerPhase::Move, p); }
    void Release(engine::Vec2 p) { engine::Input::InjectPointer(engine::PointerPhase::Up, p); }
    // A press, a move and a release, each in its own frame; the view before the release.
    engine::Vec2 DragBy(engine::Vec2 pixels, engine::Vec2 from = {540, 960}) {
        Press(from);
        h.Step();
        MoveTo(from + pixels);
        h.Step();
        const engine::Vec2 dragged = View();
        Release(from + pixels);
        h.Step();
        return dragged;
    }
    int Count(const std::string& line) const {
        int n = 0;
        for (const auto& l : h.log().Lines()) n += l.text == line;
        return n;
    }
    engine::Vec2 View() const { return camera->object().transform().position(); }

    test::Harness h{{engine::DisplayMode::Null, 1080, 1920}};
    engine::Camera* camera = nullptr;
    engine::CanvasGroup* hud = nullptr;
    engine::SceneObject* hint = nullptr;
    engine::BoxCollider* area = nullptr;
    CameraDrag* drag = nullptr;
    RoomObject testRoom;
    engine::ParticleSystem* dust = nullptr;
};

}  // namespace camera_test
