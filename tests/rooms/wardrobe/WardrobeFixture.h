#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/util/Png.h"
#include "rooms/RoomRegistration.h"
#include "support/Harness.h"
#include "support/TempFolder.h"

// The game headless with the room types and the wardrobe's catalogues, and a folder of the
// test's own to lay wearables' pictures in.
class WardrobeTest : public ::testing::Test {
protected:
    WardrobeTest() { RegisterRoomComponents(); }

    // A tiny picture at `path` (with its extension) under the test's own folder, which resources
    // then search too.
    void Picture(const std::string& path) {
        const std::filesystem::path file = folder / path;
        std::filesystem::create_directories(file.parent_path());
        const std::vector<std::uint8_t> pixels(2 * 2 * 4, 255);
        const auto png = engine::EncodePng(2, 2, engine::PixelLayout::Rgba, pixels);
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
        if (!rooted) engine::Resources::AddRoot(folder.Path());
        rooted = true;
    }
    void Text(const std::string& path, const std::string& text) {
        const std::filesystem::path file = folder / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    engine::PrefStore& prefs() { return game.store(); }

    test::Harness game;
    test::TempFolder folder;
    bool rooted = false;
};
