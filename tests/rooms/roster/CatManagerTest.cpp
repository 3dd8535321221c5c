/*
 * Checks which pets count as owned or locked, and how a pet's data, colours and sprite parts are
 * found, through the static calls of CatManager and ItemManager. The roster tests work on
 * "Room_<pet>DOGID_<room>" keys in the preference store, and the lists answer for the room that is
 * loaded. The data tests read the log to tell a fresh load from an answer already held. The last
 * test covers a separate list, stored under "Cat_<id>" keys and with an unlock event of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/util/Png.h"
#include "engine/util/Random.h"
#include "rooms/CatManager.h"
#include "rooms/ItemManager.h"
#include "rooms/trips/RoomFixture.h"
#include "support/TempFolder.h"

namespace {

// Both ends are included, so Ids(0, 14) has 15 entries. With `to` more than one below `from` the
// size would turn negative and become huge in the cast.
std::vector<int> Ids(int from, int to) {
    std::vector<int> ids(static_cast<std::size_t>(to - from + 1));
    std::iota(ids.begin(), ids.end(), from);
    return ids;
}

using RosterTest = RoomFixture;

TEST_F(RosterTest, TheListsOfTheLoadedRoomFollowItsOwnedPets) {
    // The pet comes first in the key and the room last, so this is pet 0 of room 1. The next key
    // is pet 3 of room 0, which must stay out of room 1's lists.
    prefs().SetInt("Room_0DOGID_1", 1);
    prefs().SetInt("Room_3DOGID_0", 1);
    LoadRoom(1);
    EXPECT_EQ(CatManager::UnlockedCats(), std::vector<int>{0});
    EXPECT_EQ(CatManager::LockedDogs(), Ids(1, 14));
    EXPECT_EQ(CatManager::OrderedCats(), Ids(0, 14));
    EXPECT_EQ(CatManager::CatItt(0), 0);
    EXPECT_EQ(CatManager::CatItt(15), -1);
    // Any room can be counted, whichever is loaded.
    EXPECT_EQ(CatManager::GetTotalUnlockedCatsForRoom(0), 1);
}

TEST_F(RosterTest, UnlockingAPetOfTheLoadedRoomStoresItAndTellsOnce) {
    prefs().SetInt("Room_0DOGID_2", 1);
    LoadRoom(2);
    std::vector<int> raised;
    auto listen = ItemManager::DogUnlocked.Connect([&](int id) { raised.push_back(id); });

    // A room of -1 means the loaded room, which is why the key read below ends in 2. The second
    // call finds the pet already owned and must not raise the event again.
    ItemManager::UnlockDog(4, -1);
    ItemManager::UnlockDog(4, -1);

    EXPECT_EQ(prefs().GetInt("Room_4DOGID_2"), 1);
    EXPECT_EQ(raised, std::vector<int>{4});
    const std::vector<int> ordered = CatManager::OrderedCats();
    // Owned pets lead the order and locked ones follow: 0 and 4 are owned, then 1 is the first
    // locked pet.
    EXPECT_EQ(std::vector<int>(ordered.begin(), ordered.begin() + 3), (std::vector<int>{0, 4, 1}));
}

TEST_F(RosterTest, UnlockingEveryPetWritesThirtyKeysButTheRosterHoldsFifteen) {
    LoadRoom(0);
    ItemManager::UnlockAllDogs(0);
    // Ids 15 to 29 get keys too, but the lists stop at 14, so the extra keys must not lengthen
    // them.
    for (int id = 0; id < 30; ++id) EXPECT_EQ(prefs().GetInt("Room_" + std::to_string(id) + "DOGID_0"), 1) << id;
    EXPECT_EQ(CatManager::UnlockedCats(), Ids(0, 14));
    EXPECT_TRUE(CatManager::LockedDogs().empty());
}

TEST_F(RosterTest, APetsDataLoadsOnceAndServesEveryLaterCall) {
    const auto first = CatManager::GetCat(7, 1);
    ASSERT_TRUE(first);
    EXPECT_TRUE(game.log().Contains("CatData GetCat, UniqueID: 7, roomID: 1"));
    EXPECT_TRUE(game.log().Contains("DogsData/Room_1/CatData_7"));

    engine::Resources::UnloadUnused();
    // Counted after the unload, so the one new line allowed is the request itself. A second load
    // would also log its resource path and make it two.
    const std::size_t before = game.log().Lines().size();
    EXPECT_EQ(CatManager::GetCat(7, 1), first);
    ASSERT_EQ(game.log().Lines().size(), before + 1);
    EXPECT_EQ(game.log().Lines().back().text, "CatData GetCat, UniqueID: 7, roomID: 1");

    // The room is part of what identifies the data: the same pet id in room 0 is a different
    // object.
    const auto other = CatManager::GetCat(7, 0);
    ASSERT_TRUE(other);
    EXPECT_NE(other, first);
    EXPECT_EQ(other->roomID, 0);
}

TEST_F(RosterTest, EveryPetOfTheThreeRoomsHasItsDataPicturesAndSpriteSet) {
    for (int room = 0; room < 3; ++room) {
        for (int id = 0; id < CatManager::MaxCats; ++id) {
            // The trace names the pet and room in any failure below, which the loop would
            // otherwise hide.
            SCOPED_TRACE("pet " + std::to_string(id) + " of room " + std::to_string(room));
            const auto data = CatManager::GetCat(id, room);
            ASSERT_TRUE(data);
            EXPECT_EQ(data->UniqueID, id);
            EXPECT_EQ(data->roomID, room);
            EXPECT_EQ(data->finalScale, 100);
            EXPECT_NE(data->faceColor, data->eyesColor);
            EXPECT_TRUE(data->GetSprite());
            // The getter has already run on the line above, so this checks that the field holds
            // the very sprite it hands out.
            EXPECT_EQ(data->sprite, data->GetSprite());
            for (const char* part : {"body", "head", "paw", "horn"}) EXPECT_TRUE(data->textureDict().contains(part)) << part;
            const auto& travel = data->GetSpriteTravel();
            // Stops the test on a wrong size, since both entries are indexed next.
            ASSERT_EQ(travel.size(), 2u);
            EXPECT_TRUE(travel[0] && travel[1]);
        }
    }
    EXPECT_TRUE(game.log().Texts(engine::LogLevel::Error).empty());
}

TEST_F(RosterTest, APetWithoutDataIsNoneAndIsLookedForAgain) {
    LoadRoom(0);
    EXPECT_FALSE(CatManager::GetCat(20, 0));
    EXPECT_FALSE(CatManager::GetCat(20, 0));
    const auto errors = game.log().Texts(engine::LogLevel::Error);
    // A miss is not remembered: each of the two calls searches again and logs its own error, hence
    // 2.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "Could not found cat data from Resources, UniqueId: 20"), 2);

    // Its colours are black, like any part but the mouth and the eyes.
    EXPECT_EQ(CatManager::GetColor(20, eCatPart::mouth), (engine::Color{0, 0, 0, 1}));
    // GetColor takes no room, so the comparison uses room 0, the one loaded above.
    const auto data = CatManager::GetCat(3, 0);
    EXPECT_EQ(CatManager::GetColor(3, eCatPart::mouth), data->faceColor);
    EXPECT_EQ(CatManager::GetColor(3, eCatPart::eyes), data->eyesColor);
    EXPECT_EQ(CatManager::GetColor(3, static_cast<eCatPart>(2)), (engine::Color{0, 0, 0, 1}));
}

TEST_F(RosterTest, OfTwoPartsNamedAlikeTheSpriteSetKeepsTheFirst) {
    test::TempFolder root;
    // Setting roomID to 9 is what leads the lookup to Room_009. Parts are keyed by lower-case
    // name, so "Paw" and "paw" meet at the key "paw" and three files give two parts. The name of
    // the kept sprite shows which file won.
    const auto folder = root / "AnimationSprites/Dogs/Room_009/Skin000";
    std::filesystem::create_directories(folder);
    const std::vector<std::uint8_t> pixel{255, 0, 0, 255};
    const auto png = engine::EncodePng(1, 1, engine::PixelLayout::Rgba, pixel);
    for (const char* name : {"Paw.png", "paw.png", "Tail.png"}) {
        std::ofstream(folder / name, std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                             static_cast<std::streamsize>(png.size()));
    }
    engine::Resources::AddRoot(root.Path());
    CatData data;
    data.roomID = 9;

    const auto& parts = data.textureDict();
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts.at("paw")->name, "Paw");
    EXPECT_EQ(parts.at("tail")->name, "Tail");
}

TEST_F(RosterTest, TheOlderCatListHandsOutTheMissingCats) {
    // Cat 0 counts as owned with no key stored, so the loop below starts at 1.
    EXPECT_TRUE(CatManager::IsCatUnlocked(0));
    for (int id = 1; id < CatManager::MaxCats; ++id) {
        // Leaves exactly 6 and 9 locked, in that order.
        if (id != 6 && id != 9) prefs().SetInt("Cat_" + std::to_string(id), 1);
    }
    std::vector<int> raised;
    auto listen = CatManager::CatUnlocked.Connect([&](int id) { raised.push_back(id); });

    // The scripted draw of 1 picks index 1 of {6, 9}, which is 9. Once 9 is unlocked a single cat
    // remains, and 6 is the answer.
    engine::Random::Script({1});
    const int id = CatManager::GetLockedCatID();
    EXPECT_EQ(id, 9);
    CatManager::UnlockCat(id);
    EXPECT_EQ(CatManager::LockedCats(), std::vector<int>{6});
    EXPECT_EQ(CatManager::GetLockedCatID(), 6);
    CatManager::UnlockCat(6);
    EXPECT_EQ(raised, (std::vector<int>{9, 6}));

    // With nothing left to hand out the result is -1 and a log line, so callers must check for it
    // before unlocking.
    EXPECT_EQ(CatManager::GetLockedCatID(), -1);
    EXPECT_TRUE(game.log().Contains("CatManager: every cat is owned; there is none to hand out"));
}

}  // namespace
