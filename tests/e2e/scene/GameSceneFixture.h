#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/FakeNotifications.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Services.h"
#include "rooms/CatTravelController.h"
#include "rooms/LoadedRoom.h"
#include "support/Harness.h"

// The program's scenes headless, from the splash to the game scene, for a player who finished the
// tutorials and left the game in room 0. Taps and keys go through the same hooks as a script's
// `tap NAME` and `key NAME`.
class GameSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* flag : {"Tutorial_Finished_Shed", "Tutorial_Finished_Garden", "Tutorial_Finished_Lobby"}) {
            h.store().SetInt(flag, 1);
        }
        h.store().SetInt("LastRoom", 0);
        // The program's headless stand-in: the game withdraws its reminders when it starts.
        engine::Services::Install<engine::Notifications>(std::make_shared<engine::FakeNotifications>());
        ASSERT_TRUE(h.presentation());
        ASSERT_NE(h.LoadProgramScenes(), nullptr);
        // The splash hands over to the game scene, which loads the last room a frame later.
        for (int frame = 0; frame < 600 && !InGame(); ++frame) h.Step();
        ASSERT_TRUE(InGame()) << "the game scene with a room after ten seconds";
        // Taps within the first second of play are too early for the pet.
        h.StepSeconds(2);
    }

    bool InGame() {
        engine::Scene* scene = h.world().scenes().ActiveScene();
        return scene && scene->name() == "Scenes/Game" && LoadedRoom::ID() >= 0;
    }
    engine::SceneObject* Find(const std::string& path) {
        engine::SceneObject* found = h.world().scenes().ActiveScene()->Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    // The room's pet went on a trip (and has not been collected).
    bool PetSent() { return h.store().GetInt(CatTravelController::StealingKey(LoadedRoom::ID())) == 1; }
    engine::Camera& RoomCamera() { return *engine::Camera::main(); }
    engine::Vec2 CameraAt() { return RoomCamera().object().transform().position(); }
    // A screen point of the room: world point through the room camera.
    engine::Vec2 OnScreen(engine::Vec2 world) { return RoomCamera().WorldToScreenPoint(world); }

    void Press(engine::Vec2 at) { engine::Input::InjectPointer(engine::PointerPhase::Down, at); }
    void MoveTo(engine::Vec2 at) { engine::Input::InjectPointer(engine::PointerPhase::Move, at); }
    void Release(engine::Vec2 at) { engine::Input::InjectPointer(engine::PointerPhase::Up, at); }

    test::Harness h;
};
