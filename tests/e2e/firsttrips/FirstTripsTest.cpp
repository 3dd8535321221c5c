// A new player's first trip, from start-up through the comic to the item standing on its spot and the
// tutorial finished, through the same script the program runs with --script.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/ExitStatus.h"
#include "core/effects/ParticleManager.h"
#include "core/wallet/Inventory.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/util/Log.h"
#include "rooms/ItemNode.h"
#include "rooms/LoadedRoom.h"
#include "rooms/RoomObject.h"
#include "shell/CanvasManager.h"
#include "support/Harness.h"

namespace {

TEST(FirstTrips, ANewPlayerSendsThePetWaitsItOutAndFindsTheItemOnItsSpotWithTheCoinsAndTheHud) {
    test::Harness game;
    ASSERT_NE(game.LoadProgramScenes(), nullptr);
    int coinsArrived = 0;
    const auto coins = Inventory::CoinCountChanged.Connect([&](int) { ++coinsArrived; });

    if (game.RunScript(MIRTH_FIRST_TRIPS) != app::kExitSuccess) {
        for (const auto& line : game.log().Lines()) ADD_FAILURE() << line.text;
        return;
    }

    const int item = game.store().GetInt("ItemAtRoom_0");
    EXPECT_EQ(game.store().GetInt("Room_" + std::to_string(item) + "Item_0"), 1);
    RoomObject* room = LoadedRoom::Get().Get();
    ASSERT_NE(room, nullptr);
    engine::SceneObject* spot = room->ItemNode->Find("Item (" + std::to_string(item) + ")");
    ASSERT_NE(spot, nullptr);
    EXPECT_TRUE(spot->activeInHierarchy());
    const auto* node = spot->GetComponent<ItemNode>();
    ASSERT_TRUE(node && node->lRenderer);
    EXPECT_TRUE(node->lRenderer->enabled());
    EXPECT_NE(node->lRenderer->sprite, nullptr);

    // The first find placed finished the tutorial and brought up the HUD.
    for (const char* flag : {"Tutorial_Finished_Shed", "Tutorial_Finished_Garden", "Tutorial_Finished_Lobby"}) {
        EXPECT_EQ(game.store().GetInt(flag), 1) << flag;
    }
    ASSERT_TRUE(CanvasManager::instance && CanvasManager::instance->UpperGroup);
    EXPECT_EQ(CanvasManager::instance->UpperGroup->alpha, 1);
    EXPECT_TRUE(CanvasManager::instance->UpperGroup->interactable);

    EXPECT_GT(game.store().GetInt("gold"), 0);
    EXPECT_GT(coinsArrived, 0) << "the coins are paid as their icons reach the counter";
    for (const auto& line : game.log().Lines()) EXPECT_LT(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
