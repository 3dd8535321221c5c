#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/save/OrvoSave.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "rooms/RoomController.h"
#include "rooms/RoomObject.h"
#include "rooms/RoomRegistration.h"
#include "support/Harness.h"
#include "support/TempFolder.h"

namespace rooms_test {

// The game headless with the room types registered, a main camera, the game's room templates and
// a folder of the test's own behind them for templates the game does not have.
class RoomTest : public ::testing::Test {
protected:
    RoomTest() {
        engine::Resources::AddRoot(extra.Path());
        RegisterRoomComponents();
        camera = h.Create("Main Camera")->AddComponent<engine::Camera>();
    }

    void Write(const std::string& relative, const std::string& text) {
        const auto file = extra / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    static void OwnItems(int room, int count) {
        for (int item = 0; item < count; ++item)
            OrvoSave::SetPairedIntValue(OrvoSaveNames::MixedKeys::RoomItem, item, room, 1);
    }

    // Top-level objects of the active scene with this name (rooms are named after their templates).
    int CountObjects(const std::string& name) {
        int count = 0;
        for (const auto& root : h.world().scenes().ActiveScene()->roots()) count += root->name() == name;
        return count;
    }

    int Count(const std::string& line) const {
        int count = 0;
        for (const auto& l : h.log().Lines()) count += l.text == line;
        return count;
    }

    test::TempFolder extra;
    test::Harness h;
    engine::Camera* camera = nullptr;
};

}  // namespace rooms_test
