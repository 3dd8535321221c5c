// A returning player buys a horn in the wardrobe through the same script the program runs with
// --script; the next start shows the room's pet still wearing it.
#include <gtest/gtest.h>

#include <memory>

#include "app/ExitStatus.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/MemoryPrefStore.h"
#include "rooms/Doggo.h"
#include "rooms/DressUnicorn.h"
#include "rooms/wardrobe/BoutiqueManager.h"
#include "support/Harness.h"

namespace {

// Builds a save with three tutorial steps marked finished and 500 gold and 20 gems to spend, so
// the script starts as a returning player with money.
std::shared_ptr<engine::MemoryPrefStore> ReturningPlayer() {
    auto store = std::make_shared<engine::MemoryPrefStore>();
    for (const char* step : {"Tutorial_Finished_Shed", "Tutorial_Finished_Garden", "Tutorial_Finished_Lobby"}) {
        store->SetInt(step, 1);
    }
    store->SetInt("gold", 500);
    store->SetInt("gems", 20);
    return store;
}

TEST(WardrobeScript, AHornBoughtForTheRoomsPetIsWornAndStillWornAtTheNextStart) {
    // Declared outside the block so the saved data outlives the first game, which is destroyed at
    // the closing brace before the second one starts.
    std::shared_ptr<engine::MemoryPrefStore> saved;
    {
        test::Harness game(ReturningPlayer(), test::Harness::StartTime());
        ASSERT_NE(game.LoadProgramScenes(), nullptr);
        // When the script fails, its whole log is reported as failures and the test ends, since
        // there is no purchase to look for.
        if (game.RunScript(MIRTH_WARDROBE_SCRIPT) != app::kExitSuccess) {
            for (const auto& line : game.log().Lines()) ADD_FAILURE() << line.text;
            return;
        }
        // Even a successful script run must not have logged a line at Error level or above.
        for (const auto& line : game.log().Lines()) EXPECT_LT(line.level, engine::LogLevel::Error) << line.text;
        saved = game.savedGame();
    }
    // The second start uses the same save with its clock 60 seconds after the first start.
    test::Harness again(saved, test::Harness::StartTime().AddSeconds(60));
    ASSERT_NE(again.LoadProgramScenes(), nullptr);
    again.StepSeconds(2);
    ASSERT_TRUE(Doggo::instance);
    const DressUnicorn& figure = *Doggo::instance->dressOBJ;
    ASSERT_FALSE(figure.bHorn.empty());
    // Horn 2 is looked up in the catalogue, and its front sprite must be the one on the figure's
    // first horn renderer.
    const auto horn = BoutiqueManager::GetWereable(eBoutiqueTypes::Horn, 2);
    EXPECT_EQ(figure.bHorn.front()->sprite, horn->GetFrontSprite());
}

}  // namespace
