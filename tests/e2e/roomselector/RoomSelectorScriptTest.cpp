// A returning player buys the second room from the room selector through the same script the
// program runs with --script, lands in it once and opens its item album.
#include <gtest/gtest.h>

#include <memory>

#include "app/ExitStatus.h"
#include "core/popups/GenericConfirmation.h"
#include "core/popups/PopUpManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/MemoryPrefStore.h"
#include "progression/items/ItemAlbumState.h"
#include "rooms/ItemManager.h"
#include "rooms/LoadedRoom.h"
#include "rooms/RoomController.h"
#include "support/Harness.h"

namespace {

// Starts the game over a seeded store, plays one script, then inspects the loaded room, the
// pop-ups and the album's shared state. The load counter is connected before the script runs,
// because the load it counts happens during the script. If the script fails, its log lines become
// the test failures and the remaining checks are skipped.
std::shared_ptr<engine::MemoryPrefStore> HalfTheFirstRoomFound() {
    auto store = std::make_shared<engine::MemoryPrefStore>();
    for (const char* step : {"Tutorial_Finished_Shed", "Tutorial_Finished_Garden", "Tutorial_Finished_Lobby"}) {
        store->SetInt(step, 1);
    }
    // The item id comes before "Item_" and the room id after it, so these are items 0 to 49 of
    // room 0, just enough for the half price.
    for (int item = 0; item < 50; ++item) store->SetInt("Room_" + std::to_string(item) + "Item_0", 1);
    // Exactly half of the 26 gems room 1 costs, so the purchase can only succeed at the reduced
    // price.
    store->SetInt("gems", 13);
    store->SetInt("LastRoom", 0);
    return store;
}

TEST(RoomSelectorScript, BuyingTheSecondRoomAtHalfPriceLoadsItOnceAndAsksNothing) {
    test::Harness game(HalfTheFirstRoomFound(), test::Harness::StartTime());
    ASSERT_NE(game.LoadProgramScenes(), nullptr);
    int secondRoomLoads = 0;
    // Adds 1 only when room 1 is the loaded room as the signal fires, so loads of other rooms
    // leave the count alone and a second load of room 1 would show as 2.
    auto loads = RoomController::OnRoomLoaded.Connect([&](RoomObject&) { secondRoomLoads += LoadedRoom::ID() == 1; });
    if (game.RunScript(MIRTH_ROOM_SELECTOR_SCRIPT) != app::kExitSuccess) {
        for (const auto& line : game.log().Lines()) ADD_FAILURE() << line.text;
        return;
    }
    for (const auto& line : game.log().Lines()) EXPECT_LT(line.level, engine::LogLevel::Error) << line.text;
    EXPECT_EQ(LoadedRoom::ID(), 1);
    EXPECT_EQ(secondRoomLoads, 1);
    ASSERT_TRUE(PopUpManager::instance);
    const PopUpManager& popUps = *PopUpManager::instance;
    // These two pop-ups may be absent, which counts as closed; roomUI is expected to exist and is
    // read directly.
    EXPECT_FALSE(popUps.exitPopUp && popUps.exitPopUp->activeInHierarchy()) << "no quit question";
    EXPECT_FALSE(popUps.confirmationPopUp && popUps.confirmationPopUp->IsOpen()) << "no question at all";
    EXPECT_FALSE(popUps.roomUI->activeSelf());
    EXPECT_EQ(ItemAlbumState::AlbumRoom(), 1) << "the album lists the new room";
    EXPECT_EQ(ItemAlbumState::SelectedItemID, -1) << "nothing found there to select";
}

}  // namespace
