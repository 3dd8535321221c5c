/*
 * Plays a pet's return through the reveal manager and checks what is paid, stored and shown.
 * ComeBack prepares a finished trip, CallBfd collects it, and the helpers step frames until the
 * item is placed or the return has ended. An owned item or an invalid one is paid in coins and
 * announced as repeated, while a new one becomes owned and waits for its spot to report. This
 * decides when draws are scripted: before the call for repeated items, after the placement for new
 * ones. The last two tests need no full scene and check the album mark and the coin roll alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/effects/ParticleManager.h"
#include "core/popups/PopUpManager.h"
#include "core/save/DateEvents.h"
#include "core/save/OrvoSave.h"
#include "core/wallet/Inventory.h"
#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/store/PrefStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/NonDrawingGraphic.h"
#include "engine/util/Random.h"
#include "rooms/BFDManager.h"
#include "rooms/CatTravelController.h"
#include "rooms/DogHappyness.h"
#include "rooms/Doggo.h"
#include "rooms/ItemManager.h"
#include "rooms/ItemNode.h"
#include "rooms/LoadedRoom.h"
#include "rooms/RoomController.h"
#include "rooms/RoomObject.h"
#include "shell/CanvasManager.h"
#include "support/Harness.h"

namespace {

// What of the game scene a return plays on: the pet, the main canvas with its HUD groups,
// the reward icons (with the HUD hidden they pay at once, one launch every 0.1 s) and the reveal
// manager, with every tutorial done and room 0 loaded.
class RevealTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* flag : {"Tutorial_Finished_Shed", "Tutorial_Finished_Garden", "Tutorial_Finished_Lobby"}) {
            prefs().SetInt(flag, 1);
        }
        // With five trips stored, the next one collected is the sixth, which does not meet the
        // pause of every fifth trip.
        SetTrips(5);
        game.Create("Stage");
        pet = game.Instantiate("Prefabs/Doggo")->GetComponent<Doggo>();
        engine::SceneObject* shell = game.Create("MainCanvas");
        mainCanvas = shell->AddComponent<engine::CanvasGroup>();
        auto* popUps = shell->AddComponent<PopUpManager>();
        popUps->mainCanvas = engine::RefTo(mainCanvas);
        popUps->topBlockRaycaster = engine::RefTo(game.Create("Blocker", shell)->AddComponent<engine::NonDrawingGraphic>());
        auto* canvas = shell->AddComponent<CanvasManager>();
        upperGroup = game.Create("Upper", shell)->AddComponent<engine::CanvasGroup>();
        canvas->UpperGroup = engine::RefTo(upperGroup);
        game.Create("Icons")->AddComponent<ParticleManager>();
        manager = game.Instantiate("Prefabs/Reveal/BFDManager")->GetComponent<BFDManager>();
        // The frame runs before the signals are connected, so placed and repeated count nothing
        // from the set-up.
        game.Step();
        placements = ItemNode::OnItemSpawned.Connect([this](ItemNode*) { ++placed; });
        repeats = BFDManager::OnItemRepeated.Connect([this](ItemNode* node) { repeated.push_back(node); });
    }

    engine::PrefStore& prefs() { return game.store(); }
    void SetTrips(int trips) { OrvoSave::SetInt(OrvoSaveNames::IntKeys::TravelTimes, trips); }
    int Trips() { return CatTravelController::TravelCount(); }
    void Own(int item, int room = 0) { ItemManager::StoreItemUnlocked(item, room); }
    // The pet of the room is back with `loot`; then the room is loaded with that happiness.
    void ComeBack(int room, int loot, int happyness = 0) {
        const std::string id = std::to_string(room);
        prefs().SetInt("Room_" + id, 1);
        prefs().SetInt("HappyLevelRoom_" + id, happyness);
        RoomController::LoadRoom(room);
        ASSERT_EQ(LoadedRoom::ID(), room);
        DateEvents::UpdateDatePair("SteallingRoom_" + id, game.trustedClock().Now().AddSeconds(-1));
        prefs().SetInt("IsStealingAtRoom_" + id, 1);
        prefs().SetInt("ItemAtRoom_" + id, loot);
    }
    // A spot that never reports keeps the reveal waiting up to its limit; the test reports for it.
    void ReportPlacement() { ItemNode::OnItemSpawned(nullptr); }
    // Until the new item is placed: by its spot, or after 3 s by the test.
    void WaitForPlacement() {
        // At 60 frames a second each loop lasts at most 3 s. The flag must first be seen going up;
        // otherwise a call made before the reveal starts to wait would skip the second loop and
        // return too early.
        for (int frame = 0; frame < 180 && !manager->bfdStarted; ++frame) game.Step();
        for (int frame = 0; frame < 180 && manager->bfdStarted; ++frame) game.Step();
        if (manager->bfdStarted) ReportPlacement();
    }
    void PlayToTheEnd() {
        // The limit of 12 s turns a return that hangs into a failed assertion instead of an
        // endless loop. Placement is reported before each step, so a waiting reveal goes on in the
        // next frame.
        for (int i = 0; i < 60 * 12 && manager->Revealing(); ++i) {
            if (manager->bfdStarted) ReportPlacement();
            game.Step();
        }
        game.StepSeconds(1);  // the last icons land
        ASSERT_FALSE(manager->Revealing());
    }
    // Both keys have to be reset: the date to its minimum and the flag to 0. The stored loot is
    // not looked at.
    bool TripKeysReset(int room) {
        const std::string id = std::to_string(room);
        return DateEvents::GetDate("SteallingRoom_" + id).IsMinValue() && prefs().GetInt("IsStealingAtRoom_" + id) == 0;
    }
    bool HasItem() { return pet->dogTransitions->GetBool("HasItem"); }

    // Declared first and so destroyed last, after the connections and the pointers into its scene.
    test::Harness game;
    Doggo* pet = nullptr;
    BFDManager* manager = nullptr;
    engine::CanvasGroup* mainCanvas = nullptr;
    engine::CanvasGroup* upperGroup = nullptr;
    engine::Connection placements, repeats;
    int placed = 0;
    std::vector<ItemNode*> repeated;
};

TEST_F(RevealTest, AnOwnedItemPaysTheLargerOfTwoRollsOneCoinPerIcon) {
    Own(3);
    ComeBack(0, 3);
    const int before = Inventory::GetCoinCount();
    // Each roll takes two draws, one for the bracket and one for the amount: 10 then 3, and 50
    // then 7. The larger roll, 7, is paid.
    engine::Random::Script({10, 3, 50, 7});  // rolls of 3 and 7
    manager->CallBfd(pet->CoinPoint());
    PlayToTheEnd();
    EXPECT_EQ(Inventory::GetCoinCount(), before + 7);
    // The signal comes once and carries no spot.
    EXPECT_EQ(repeated, std::vector<ItemNode*>{nullptr});
    EXPECT_EQ(Trips(), 6);
    EXPECT_TRUE(TripKeysReset(0));
    EXPECT_FALSE(pet->coinPosition->activeSelf());
    EXPECT_FALSE(HasItem());
    // PlayToTheEnd reports a placement whenever it finds the reveal waiting, and placed counts
    // those reports too, so 0 means that it never found it waiting.
    EXPECT_EQ(placed, 0);
}

TEST_F(RevealTest, AStoredItemThatIsNoItemOfTheRoomIsPaidInCoins) {
    ComeBack(0, 500);
    const int before = Inventory::GetCoinCount();
    // A first draw of 0 gives 1 coin without a second draw, so two draws cover both rolls.
    engine::Random::Script({0, 0});  // 1 coin
    manager->CallBfd(pet->CoinPoint());
    PlayToTheEnd();
    EXPECT_TRUE(game.log().ContainsPart("\"ItemAtRoom_0\" holds 500"));
    EXPECT_EQ(Inventory::GetCoinCount(), before + 1);
    // An invalid item takes the same way as an owned one: it is announced as repeated and the trip
    // still counts.
    EXPECT_EQ(repeated.size(), 1u);
    EXPECT_EQ(Trips(), 6);
    EXPECT_TRUE(TripKeysReset(0));
}

TEST_F(RevealTest, ANewItemIsOwnedCountedAndItsKeysResetTogetherTheMomentItIsCollected) {
    ComeBack(0, 12);
    manager->CallBfd(pet->CoinPoint());
    // No frame has run since the call, so the count, the ownership and the key reset must all be
    // done inside CallBfd and not depend on the reveal being played out.
    EXPECT_EQ(Trips(), 6);
    EXPECT_TRUE(ItemManager::IsItemUnlocked(12, 0));
    EXPECT_TRUE(TripKeysReset(0));
    EXPECT_FALSE(CatTravelController::CatIsBack());
    PlayToTheEnd();
    EXPECT_TRUE(repeated.empty());
    EXPECT_EQ(Trips(), 6);
}

TEST_F(RevealTest, TheIconsOfANewItemPayTheRollInAllAndNeverTakeCoinsBack) {
    struct Case {
        int icons;
        std::vector<int> roll;  // draws of the roll
        int coins;
    };
    // The icons together must pay the roll whether it is smaller than their number, as with 5
    // icons for 2 coins, or larger, as with 3 icons for 15. The last roll needs a single draw.
    const Case cases[] = {{5, {10, 2}, 2}, {1, {50, 9}, 9}, {3, {70, 15}, 15}, {5, {0}, 1}};
    int item = 20;
    for (const Case& c : cases) {
        // Every case brings another item, from 20 to 23, because one already owned would be paid
        // as repeated.
        ComeBack(0, item++);
        const int before = Inventory::GetCoinCount();
        manager->CallBfd(pet->CoinPoint());
        WaitForPlacement();
        // Drawn after the placement: the icons, then the roll.
        engine::Random::Script({c.icons});
        // Script adds to the queued draws instead of replacing them, so the number of icons is
        // still drawn first.
        for (int draw : c.roll) engine::Random::Script({draw});
        PlayToTheEnd();
        EXPECT_EQ(manager->RewardToGive, c.icons);
        EXPECT_EQ(Inventory::GetCoinCount(), before + c.coins) << c.icons << " icons";
        EXPECT_FALSE(pet->coinPosition->activeSelf());
    }
}

TEST_F(RevealTest, HappinessStillCountsForTheNewItemsCoinsAndIsResetAfterwards) {
    ComeBack(0, 12, 100);
    const int before = Inventory::GetCoinCount();
    manager->CallBfd(pet->CoinPoint());
    WaitForPlacement();
    // One icon; the roll: r 0 gives 1, and with happiness 100 the bonus of 10 always comes.
    engine::Random::Script({1, 0, 50, 10});
    PlayToTheEnd();
    EXPECT_EQ(Inventory::GetCoinCount(), before + 11);
    // Both the value in use and the stored one go to 0, but only after the roll has used the 100.
    EXPECT_EQ(DogHappyness::instance->GetHappyness(), 0);
    EXPECT_EQ(prefs().GetInt("HappyLevelRoom_0"), 0);
}

TEST_F(RevealTest, ATripIsCollectedOnceASecondCallWhileOnePlaysDoesNothing) {
    Own(3);
    ComeBack(0, 3);
    const int before = Inventory::GetCoinCount();
    engine::Random::Script({0, 0});  // 1 coin
    manager->CallBfd(pet->CoinPoint());
    game.StepSeconds(0.3);
    // The first call has already reset the keys, so this one finds no finished trip besides the
    // return still playing.
    manager->CallBfd(pet->CoinPoint());
    // Even with the keys of a returned trip written again, a playing return is left alone.
    prefs().SetInt("IsStealingAtRoom_0", 1);
    DateEvents::UpdateDatePair("SteallingRoom_0", game.trustedClock().Now().AddSeconds(-1));
    manager->CallBfd(pet->CoinPoint());
    PlayToTheEnd();
    // Collecting twice would show as 7 trips, a second payment or a second repeat.
    EXPECT_EQ(Trips(), 6);
    EXPECT_EQ(Inventory::GetCoinCount(), before + 1);
    EXPECT_EQ(repeated.size(), 1u);
    EXPECT_TRUE(game.log().Contains("BFDManager: a return is already playing; this call is ignored"));
}

TEST_F(RevealTest, NothingIsCollectedWhileThePetIsHomeOrOut) {
    // First the pet is home, with no trip written by the test.
    RoomController::LoadRoom(0);
    manager->CallBfd(pet->CoinPoint());
    // Then it is out: the flag is set, but the return lies 60 s ahead.
    DateEvents::UpdateDatePair("SteallingRoom_0", game.trustedClock().Now().AddSeconds(60));
    prefs().SetInt("IsStealingAtRoom_0", 1);
    manager->CallBfd(pet->CoinPoint());
    EXPECT_FALSE(manager->Revealing());
    EXPECT_EQ(Trips(), 5);
}

TEST_F(RevealTest, ASpotThatNeverReportsEndsTheWaitWithAWarningAndTheInterfaceComesBack) {
    ComeBack(0, 12);
    // A room whose template lost the item's spot.
    engine::Destroy(LoadedRoom::Get()->ItemNode->Find("Item (12)"));
    manager->CallBfd(pet->CoinPoint());
    // Time is stepped by hand here because PlayToTheEnd would report the placement and the limit
    // would not be reached.
    game.StepSeconds(1);
    EXPECT_FALSE(mainCanvas->interactable);
    game.StepSeconds(BFDManager::PlacementTimeLimit);
    EXPECT_TRUE(game.log().Contains("BFDManager: the spot of item 12 of room 0 never showed it; the reveal goes on"));
    game.StepSeconds(3);
    EXPECT_FALSE(manager->Revealing());
    EXPECT_TRUE(mainCanvas->interactable);
    EXPECT_FLOAT_EQ(mainCanvas->alpha, 1);
    EXPECT_FLOAT_EQ(upperGroup->alpha, 1);
    EXPECT_TRUE(TripKeysReset(0));
}

TEST_F(RevealTest, ARoomChangeDuringTheReturnLeavesTheNewRoomAlone) {
    ComeBack(1, 40, 50);
    // A value for the other room, which must still be there at the end.
    prefs().SetInt("HappyLevelRoom_0", 60);
    manager->CallBfd(pet->CoinPoint());
    game.StepSeconds(0.3);
    // The player goes to room 0, whose pet is out, while the bubble closes.
    RoomController::LoadRoom(0);
    DateEvents::UpdateDatePair("SteallingRoom_0", game.trustedClock().Now().AddSeconds(600));
    prefs().SetInt("IsStealingAtRoom_0", 1);
    game.StepSeconds(3);
    EXPECT_FALSE(manager->Revealing());
    EXPECT_TRUE(game.log().Contains("BFDManager: room 1 is no longer loaded; item 40 shows there at the next visit"));
    // Room 0 keeps its happiness, flag and date. What the collected trip changes goes to room 1
    // although it is no longer loaded: happiness 0, keys reset and item 40 owned.
    EXPECT_EQ(prefs().GetInt("HappyLevelRoom_0"), 60);
    EXPECT_EQ(prefs().GetInt("IsStealingAtRoom_0"), 1);
    EXPECT_FALSE(DateEvents::GetDate("SteallingRoom_0").IsMinValue());
    EXPECT_EQ(prefs().GetInt("HappyLevelRoom_1"), 0);
    EXPECT_TRUE(TripKeysReset(1));
    EXPECT_TRUE(ItemManager::IsItemUnlocked(40, 1));
}

TEST_F(RevealTest, EveryFifthCollectedTripPausesTwoSecondsBeforeTheEnd) {
    // The stored count is the one before the return, so 4 makes the fifth trip and 5 the sixth.
    const std::pair<int, bool> trips_pause[] = {{4, true}, {5, false}};
    for (const auto& [trips, pauses] : trips_pause) {
        SetTrips(trips);
        Own(3);
        ComeBack(0, 3);
        engine::Random::Script({0, 0});
        manager->CallBfd(pet->CoinPoint());
        // By 0.8 s a return without the pause is over, while the fifth is still waiting; two more
        // seconds end that one as well.
        game.StepSeconds(0.8);
        EXPECT_EQ(manager->Revealing(), pauses) << trips + 1 << " trips";
        game.StepSeconds(2);
        EXPECT_FALSE(manager->Revealing());
    }
}

TEST(RevealManagerTest, ThePetAlbumMarkIsSetToNoneOnlyWhenAbsent) {
    for (const auto& [stored, expected] : {std::pair{-99, -1}, std::pair{7, 7}}) {
        test::Harness game;
        // The value -99 means that no key is stored. The key is written before the manager is
        // created because creation alone sets the mark: no frame is run.
        if (stored != -99) game.store().SetInt(BFDManager::CatalogKey, stored);
        game.Instantiate("Prefabs/Reveal/BFDManager");
        EXPECT_EQ(game.store().GetInt(BFDManager::CatalogKey), expected);
    }
}

TEST(CoinRollTest, TheRollFollowsItsBracketsAndHappinessAddsTheBonus) {
    struct Case {
        int happyness;
        std::vector<int> draws;
        int coins;
    };
    // With happiness 0 the first draws stand in pairs at the two ends of a bracket, such as 5 and
    // 39 or 40 and 64, and the second draw is the amount; from 0 to 4 the roll is 1 coin at once.
    // With happiness, a further draw decides on the bonus, which comes if the draw is not above
    // the happiness: at 30, a draw of 30 adds the 5 drawn next, while 31 adds nothing and no
    // amount is drawn.
    const Case cases[] = {
        {0, {0}, 1},          {0, {4}, 1},          {0, {5, 1}, 1},        {0, {39, 4}, 4},
        {0, {40, 6}, 6},      {0, {64, 9}, 9},      {0, {65, 11}, 11},     {0, {84, 19}, 19},
        {0, {85, 21}, 21},    {0, {94, 44}, 44},    {0, {95, 1}, 1},       {0, {100, 49}, 49},
        {100, {0, 99, 5}, 6}, {100, {0, 1, 24}, 25}, {30, {0, 30, 5}, 6},  {30, {0, 31}, 1},
    };
    for (const Case& c : cases) {
        test::Harness game;
        // The roll takes no argument, so it has to find the happiness through this component.
        auto* happyness = game.Create("Mood")->AddComponent<DogHappyness>();
        happyness->happynessValue = c.happyness;
        for (int draw : c.draws) engine::Random::Script({draw});
        EXPECT_EQ(BFDManager::GetRewardGold(), c.coins) << "happiness " << c.happyness << ", first draw " << c.draws[0];
        EXPECT_TRUE(game.log().Texts(engine::LogLevel::Warning).empty());
    }
}

}  // namespace
