#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PrefStore.h"
#include "rooms/LoadedRoom.h"
#include "rooms/RoomController.h"
#include "rooms/RoomRegistration.h"
#include "support/Harness.h"

// The game headless with the room types registered and a camera, for the pets' status widgets.
class StatusTest : public ::testing::Test {
protected:
    StatusTest() {
        RegisterRoomComponents();
        game.Create("Main Camera")->AddComponent<engine::Camera>();
    }

    void LoadRoom(int room) {
        RoomController::LoadRoom(room);
        ASSERT_EQ(LoadedRoom::ID(), room);
        game.Step();
    }
    bool Warned(const std::string& fragment) const { return game.log().ContainsPart(fragment); }
    engine::PrefStore& prefs() { return game.store(); }

    test::Harness game;
};
