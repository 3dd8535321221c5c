// A returning player in room 1 with 20 gems, through the scripts the program runs with --script:
// the album shows the room's first pet, room 1's gift box gives a pet for nothing, and the pet box
// sells one more for 15 gems.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ExitStatus.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/MemoryPrefStore.h"
#include "engine/ui/Button.h"
#include "pets/CatInfoWindow.h"
#include "support/Harness.h"

namespace {

// Seeds a store, starts one game over it and plays two scripts in turn, reading the open profile
// window after the first and the stored pet keys after the second. Both scripts share the one
// Harness, so the second begins from whatever the first left behind. The helpers scan the store by
// key prefix because the test does not fix which pets the boxes give.
std::shared_ptr<engine::MemoryPrefStore> ReturningPlayer() {
    auto store = std::make_shared<engine::MemoryPrefStore>();
    for (const char* step : {"Tutorial_Finished_Shed", "Tutorial_Finished_Garden", "Tutorial_Finished_Lobby"}) {
        store->SetInt(step, 1);
    }
    store->SetInt("Room_1", 1);
    store->SetInt("LastRoom", 1);
    store->SetInt("gems", 20);
    return store;
}

// On any other status each logged line becomes a test failure, whatever its level, and the false
// result lets the caller's ASSERT_TRUE stop the test there.
bool Played(test::Harness& game, const char* script) {
    if (game.RunScript(script) == app::kExitSuccess) return true;
    for (const auto& line : game.log().Lines()) ADD_FAILURE() << line.text;
    return false;
}

// A key counts by its prefix alone, whatever its value. ReturningPlayer writes no such key, so
// those found later were written by the running game.
std::vector<std::string> CatKeys(engine::MemoryPrefStore& store) {
    std::vector<std::string> cats;
    for (const std::string& key : store.Keys()) {
        if (key.starts_with("Cat_")) cats.push_back(key);
    }
    return cats;
}

int PlacesInRoom1(engine::MemoryPrefStore& store, int cat) {
    int places = 0;
    // Each comparison adds 1 or 0, and GetInt is asked only once the prefix has matched.
    for (const std::string& key : store.Keys()) places += key.starts_with("Room_1_Slot_") && store.GetInt(key) == cat;
    return places;
}

TEST(PetBoxScript, TheGiftBoxGivesAPetForNothingAndThePetBoxSellsOneMore) {
    test::Harness game(ReturningPlayer(), test::Harness::StartTime());
    ASSERT_NE(game.LoadProgramScenes(), nullptr);
    ASSERT_TRUE(Played(game, MIRTH_PET_BOX_ALBUM));
    engine::SceneObject* profile = game.world().scenes().ActiveScene()->Find("MainCanvas/CatInfo");
    ASSERT_NE(profile, nullptr);
    EXPECT_TRUE(profile->activeSelf());
    const CatInfoWindow& window = *profile->GetComponent<CatInfoWindow>();
    EXPECT_EQ(window.ID, 0);
    EXPECT_FALSE(window.choseDogBTN->interactable) << "pet 0 is already the room's pet";

    ASSERT_TRUE(Played(game, MIRTH_PET_BOX));
    const std::vector<std::string> cats = CatKeys(game.store());
    // One pet from the gift box and one from the pet box; the same pet twice would share a key and
    // fail here.
    ASSERT_EQ(cats.size(), 2u);
    for (const std::string& cat : cats) {
        // Dropping the four characters of the prefix turns "Cat_12" into 12.
        const int id = std::stoi(cat.substr(4));
        EXPECT_EQ(PlacesInRoom1(game.store(), id), 1) << cat << " stands on one place of room 1";
    }
    for (const auto& line : game.log().Lines()) EXPECT_LT(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
