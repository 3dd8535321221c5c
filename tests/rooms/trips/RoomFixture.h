#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/DataAssetRegistry.h"
#include "engine/render/RenderRegistration.h"
#include "engine/store/PrefStore.h"
#include "rooms/CatData.h"
#include "rooms/LoadedRoom.h"
#include "rooms/RoomController.h"
#include "rooms/RoomRegistration.h"
#include "support/Harness.h"

// The game headless on fakes with one room of the repository loaded, as the room tests need it.
class RoomFixture : public ::testing::Test {
protected:
    RoomFixture() {
        engine::RegisterRenderComponents();
        RegisterRoomComponents();
        engine::DataAssetRegistry::Register<CatData>("CatData");
        game.Create("Stage");
    }

    void LoadRoom(int room) {
        RoomController::LoadRoom(room);
        ASSERT_EQ(LoadedRoom::ID(), room);
    }

    // Owns items 0 .. count - 1 of the room.
    void OwnItems(int room, int count) {
        for (int id = 0; id < count; ++id) prefs().SetInt("Room_" + std::to_string(id) + "Item_" + std::to_string(room), 1);
    }

    engine::PrefStore& prefs() { return game.store(); }

    test::Harness game;
};
