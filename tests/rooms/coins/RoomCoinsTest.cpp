/*
 * Follows tutorial coins from the pool to the floor, through a tap and into the wallet. The coin
 * list and the stack of free coins are static and shared by the pool controllers, so a test reads
 * them without asking a particular pool. Loading a room makes its tutorial drop coins, which are
 * taken from the stack first and made from the template when it runs out. A tapped coin leaves the
 * floor at once, but is paid and returned to the stack only when its icon lands, or immediately if
 * no icon can fly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/effects/EffectsRegistration.h"
#include "core/effects/ParticleManager.h"
#include "core/save/TutorialFlags.h"
#include "core/sound/SoundManager.h"
#include "core/wallet/Inventory.h"
#include "engine/assets/Resources.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Log.h"
#include "rooms/LoadedRoom.h"
#include "rooms/RoomObject.h"
#include "rooms/coins/CoinRegistration.h"
#include "rooms/coins/OnTutorialSpawnCoins.h"
#include "rooms/coins/SceneCoin.h"
#include "rooms/coins/SceneCoinController.h"
#include "rooms/trips/RoomFixture.h"

namespace {

// A new player's game: the coin pool from the game's coin template, a camera over the room's coin
// drop points, and the rooms of the repository, whose templates drop the tutorial coins.
class RoomCoins : public RoomFixture {
protected:
    RoomCoins() {
        engine::RegisterPhysicsComponents();
        RegisterEffectsComponents();
        RegisterCoinComponents();
        game.Create("Sound")->AddComponent<SoundManager>();
        engine::SceneObject* view = game.Create("Main Camera");
        view->transform().SetPosition({0, -5.5f});
        view->AddComponent<engine::Camera>()->orthographicSize = 4;

        engine::SceneObject* poolObject = game.Create("Coins");
        poolObject->SetActive(false);  // fields first, as the scene file sets them
        // The pool fills itself once it is switched on, so the template has to be set before that;
        // the first test then finds five coins ready.
        pool = poolObject->AddComponent<SceneCoinController>();
        pool->CoinTemplate = engine::Resources::Load<engine::ObjectTemplate>("Prefabs/Coin");
        poolObject->SetActive(true);
    }

    // The reward icons over a shown HUD: a tapped coin's icon flies for 25 fixed steps.
    void FlyIcons() {
        engine::SceneObject* hud = game.Create("HUD");
        engine::SceneObject* canvas = game.Create("RewardIcons", hud);
        canvas->AddComponent<engine::RectTransform>();
        engine::SceneObject* counter = game.Create("CoinCounter", hud);
        engine::SceneObject* icons = game.Create("ParticleManager");
        icons->SetActive(false);
        // Tests that want delayed payment must build this before the tap, since without a particle
        // manager the coin is paid on the spot. Canvas, target and sprite are set while the object
        // is inactive, and the step at the end lets the manager start.
        auto* manager = icons->AddComponent<ParticleManager>();
        manager->CurrencyTemplate = engine::Resources::Load<engine::ObjectTemplate>("Prefabs/UI/CurrencyIcon");
        manager->CanvasRect = engine::RefTo(canvas->GetComponent<engine::RectTransform>());
        manager->ParticleTargets = {counter->ref()};
        manager->ParticleSprites = {std::make_shared<engine::Sprite>()};
        icons->SetActive(true);
        game.Step();
    }

    void StartRoom(int room) {
        LoadRoom(room);
        game.Step();  // the room's components start
    }

    std::vector<SceneCoin*> Lying() const {
        // The shared list holds pooled coins as well as dropped ones; being active is what tells
        // them apart. The result is a separate list of pointers, so callers can tap or return
        // coins while walking through it.
        std::vector<SceneCoin*> lying;
        for (const auto& coin : SceneCoinController::Coins()) {
            if (coin && coin->object().activeSelf()) lying.push_back(coin.Get());
        }
        return lying;
    }

    int CoinGets() {
        int count = 0;
        for (const auto& entry : game.audio().journal()) {
            // Other journal entries for the same clip are passed over, so one coin sound counts
            // once.
            if (entry.kind == engine::RecordingAudioBackend::Entry::Kind::Play && entry.clip == "Coin_get") ++count;
        }
        return count;
    }

    SceneCoinController* pool = nullptr;
};

TEST_F(RoomCoins, ANewPlayersRoomLiesStrewnWithTwentyCoinsOfFiveThatTheNextRoomTakesBack) {
    EXPECT_EQ(SceneCoinController::Coins().size(), 5u);
    EXPECT_EQ(SceneCoinController::CoinStack().size(), 5u);
    StartRoom(0);

    const std::vector<SceneCoin*> lying = Lying();
    ASSERT_EQ(lying.size(), 20u);
    EXPECT_EQ(SceneCoinController::Coins().size(), 20u);  // 15 made as the five ran out
    EXPECT_TRUE(SceneCoinController::CoinStack().empty());
    RoomObject* room = LoadedRoom::Get().Get();
    for (SceneCoin* coin : lying) {
        EXPECT_EQ(coin->Value, 5);
        // Starts far above the allowed distance, so a room with no drop points fails the check.
        // The extra 0.0001 in the limit absorbs rounding for a coin dropped exactly one unit away.
        float nearest = 100;
        for (const auto& node : room->SafeNodes) {
            nearest = std::min(nearest, (coin->object().transform().position() - node->transform().position()).Length());
        }
        EXPECT_LE(nearest, 1.0001f) << "a coin lies within a unit of a drop point";
    }

    // A room load takes every lying coin back unpaid; the new room's tutorial drops twenty again.
    StartRoom(1);
    EXPECT_EQ(Lying().size(), 20u);
    // Still 20 after a second drop: the coins taken back were used again and none was made.
    EXPECT_EQ(SceneCoinController::Coins().size(), 20u);
    EXPECT_EQ(Inventory::GetCoinCount(), 0);
}

TEST_F(RoomCoins, AfterTheTutorialARoomDropsNoCoins) {
    // The flags must be set before the room loads, because the drop is decided when the room's
    // components start.
    TutorialFlags::FinishTutorial();
    TutorialFlags::FinishSecondTutorial();
    TutorialFlags::FinishThirdTutorial();
    StartRoom(0);
    EXPECT_TRUE(Lying().empty());
    EXPECT_EQ(SceneCoinController::CoinStack().size(), 5u);
}

TEST_F(RoomCoins, ATapThroughTheCollidersTakesTheCoinAtOnceAndItsIconPaysFiveOnLanding) {
    FlyIcons();
    StartRoom(0);
    const std::vector<SceneCoin*> before = Lying();
    ASSERT_TRUE(game.Tap("Coin"));
    game.Step();
    SceneCoin* taken = nullptr;
    // The tap goes through the colliders and does not say which coin it hit, so the coin is found
    // as the one of the earlier twenty that is no longer active.
    for (SceneCoin* coin : before) {
        if (!coin->object().activeSelf()) taken = coin;
    }
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(Lying().size(), 19u);
    EXPECT_EQ(Inventory::GetCoinCount(), 0) << "paid only when the icon lands";
    EXPECT_EQ(CoinGets(), 0);

    game.StepSeconds(1);
    EXPECT_EQ(Inventory::GetCoinCount(), 5);
    EXPECT_EQ(CoinGets(), 1);
    EXPECT_EQ(taken->Value, 0);
    // The twenty dropped coins had emptied the stack, so the paid coin is the only one in it.
    ASSERT_EQ(SceneCoinController::CoinStack().size(), 1u);
    EXPECT_EQ(SceneCoinController::CoinStack().back().Get(), taken);
}

TEST_F(RoomCoins, ACoinTappedJustBeforeARoomChangeIsStillPaidAndPooled) {
    FlyIcons();
    StartRoom(0);
    SceneCoin* tapped = Lying().front();
    // The room changes while the icon is still in flight. The load takes back lying coins unpaid,
    // and this one must not be among them, or its five would be lost or the coin pooled twice.
    tapped->OnTap();
    StartRoom(1);
    EXPECT_EQ(Inventory::GetCoinCount(), 0);
    game.StepSeconds(1);
    EXPECT_EQ(Inventory::GetCoinCount(), 5);
    EXPECT_EQ(tapped->Value, 0);
    EXPECT_FALSE(tapped->object().activeSelf());
    EXPECT_EQ(SceneCoinController::CoinStack().back().Get(), tapped);
}

TEST_F(RoomCoins, ATappedCoinWhoseIconCannotFlyIsPaidAndPooledAtOnce) {
    StartRoom(0);  // no reward icons in this game
    const std::vector<SceneCoin*> lying = Lying();
    for (SceneCoin* coin : lying) coin->OnTap();
    // 20 coins of 5 make 100, with no frame stepped in between: payment, sound and return all
    // happen inside the tap.
    EXPECT_EQ(Inventory::GetCoinCount(), 100);
    EXPECT_EQ(CoinGets(), 20);
    EXPECT_EQ(SceneCoinController::CoinStack().size(), 20u);
    for (SceneCoin* coin : lying) EXPECT_EQ(coin->Value, 0);
}

TEST_F(RoomCoins, WithoutARoomOrADropPointTheTutorialDropsNoCoinsAndSaysWhy) {
    struct Case {
        const char* what;
        bool withRoom;
        std::string warning;
    };
    // The order matters: both cases share one game, and the second loads a room that would spoil
    // the first.
    for (const Case& c : {Case{"no room", false, "OnTutorialSpawnCoins on \"Strewer\": no room is loaded; no coins"},
                          Case{"no drop point", true,
                               "OnTutorialSpawnCoins on \"Strewer\": the room has no coin drop points; no coins"}}) {
        SCOPED_TRACE(c.what);
        if (c.withRoom) {
            StartRoom(0);
            LoadedRoom::Get()->SafeNodes.clear();
            // Loading the room has already dropped its own coins; they go back so that a coin
            // lying later could come only from the new object.
            for (SceneCoin* coin : Lying()) SceneCoinController::ReturnCoin(*coin);
        }
        // Capture begins after the room load, so the comparison sees only what the new object
        // logs.
        engine::LogCapture log;
        game.Create("Strewer")->AddComponent<OnTutorialSpawnCoins>();
        game.Step();
        EXPECT_TRUE(Lying().empty());
        EXPECT_EQ(log.Texts(engine::LogLevel::Warning), std::vector<std::string>{c.warning});
    }
}

TEST_F(RoomCoins, ATemplateWithoutACoinIsWarnedAboutOnceAndSpawnsNothing) {
    engine::LogCapture log;
    engine::SceneObject* broken = game.Create("BrokenPool");
    broken->SetActive(false);
    auto* other = broken->AddComponent<SceneCoinController>();
    other->CoinTemplate = engine::Resources::Load<engine::ObjectTemplate>("Rooms/SafeSpots");
    broken->SetActive(true);
    // With free coins left, a spawn could be served from the shared stack; emptying it forces the
    // template to be tried.
    SceneCoinController::CoinStack().clear();
    for (int i = 0; i < 20; ++i) other->SpawnCoinAtPosition({0, 0}, 5);
    game.Step();
    // A failed attempt must not leave its object behind under the pool, and twenty attempts may
    // give only one warning.
    EXPECT_EQ(broken->children().size(), 0u);
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              std::vector<std::string>{"SceneCoinController on \"BrokenPool\": its coin template makes no coin"});
}

}  // namespace
