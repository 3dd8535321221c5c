/*
 * Drives the boutique window through a running game and checks what it shows, charges and saves.
 * Open builds a new game over a prepared store, taps into the wardrobe and finds the window, so
 * the Wardrobe tests call it before they touch anything else. Choose then taps slots, and Buy or
 * EquipItem acts on whatever is chosen for the pet on show. Results are read from the window's
 * public fields, from static services such as Inventory and BoutiqueManager, and from the saved
 * keys. The last test skips Open and gives the window a bare game with no room.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ScriptHooks.h"
#include "core/save/DateEvents.h"
#include "core/wallet/Inventory.h"
#include "core/widgets/UIDragger.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/MemoryPrefStore.h"
#include "engine/store/TrustedClock.h"
#include "engine/ui/Image.h"
#include "progression/TutorialPilfDogs.h"
#include "progression/wardrobe/BoutiqueSlot.h"
#include "progression/wardrobe/BoutiqueWindow.h"
#include "rooms/CatTravelController.h"
#include "rooms/DogHappyness.h"
#include "rooms/wardrobe/BoutiqueManager.h"
#include "support/Harness.h"

namespace {

using Kind = eBoutiqueTypes;

// The store is filled before a game exists, so the game starts up on these values instead of
// having them changed under it.
std::shared_ptr<engine::MemoryPrefStore> ReturningPlayer(int coins, int gems) {
    auto store = std::make_shared<engine::MemoryPrefStore>();
    for (const char* step : {"Tutorial_Finished_Shed", "Tutorial_Finished_Garden", "Tutorial_Finished_Lobby"}) {
        store->SetInt(step, 1);
    }
    store->SetInt("gold", coins);
    store->SetInt("gems", gems);
    // This is pet 3, the one the outfit test switches to with SetCat(3).
    store->SetInt("Room_3DOGID_2", 1);  // a second pet owned in room 2
    return store;
}

// The game with room 2 loaded and the wardrobe open on its pet.
class Wardrobe : public ::testing::Test {
protected:
    void Open(int coins = 500, int gems = 20) {
        // The old game must be gone before the new one is built. A plain assignment would
        // construct the new harness first and destroy the old one afterwards, with both sharing
        // static state such as BoutiqueShelf::instance.
        game.reset();
        game = std::make_unique<test::Harness>(ReturningPlayer(coins, gems), test::Harness::StartTime());
        // ASSERT macros need a function that returns void, so the window is handed over through
        // the member. A failure leaves Open, not the test that called it.
        ASSERT_NE(game->LoadProgramScenes(), nullptr);
        game->StepSeconds(2);
        ASSERT_TRUE(game->Tap("BoutiqueButton"));
        game->StepSeconds(0.5);
        window = dynamic_cast<BoutiqueWindow*>(BoutiqueShelf::instance.Get());
        ASSERT_NE(window, nullptr);
    }
    // Switches to the tab of the kind first, because slots are matched by the wearable they hold
    // at that moment. The index is the wearable's number and not its place on the page: the shop
    // lists the horns as 2, 0, 1, so horn 0 sits second.
    BoutiqueSlot& SlotHolding(Kind kind, int index) {
        window->SetShop(static_cast<int>(kind));
        const auto wanted = BoutiqueManager::GetWereable(kind, index);
        for (BoutiqueSlot* slot : window->object().GetComponentsInChildren<BoutiqueSlot>()) {
            if (slot->GetSlotObj() == wanted) return *slot;
        }
        // The failure is recorded without stopping the test, and the reference still has to refer
        // to some slot.
        ADD_FAILURE() << "no slot holds " << index;
        return *window->object().GetComponentInChildren<BoutiqueSlot>();
    }
    void Choose(Kind kind, int index) { SlotHolding(kind, index).OnTap(); }
    engine::Color Colour(const engine::Ref<engine::Image>& image) const { return image->color; }
    bool Shown(const engine::Ref<engine::Image>& image) const { return image->object().activeSelf(); }
    engine::PrefStore& prefs() { return game->store(); }

    std::unique_ptr<test::Harness> game;
    BoutiqueWindow* window = nullptr;
};

TEST_F(Wardrobe, OpensInTheShopOnTheHornTabWithNewWearablesFirstAndNothingChosen) {
    Open();
    EXPECT_TRUE(window->isShop);
    EXPECT_EQ(window->actualShop, Kind::Horn);
    const auto& horns = BoutiqueManager::Horn().Clothes;
    // Comparing whole vectors also fixes the count, and the two older horns keep their catalogue
    // order behind horn 2.
    EXPECT_EQ(window->shopBoutiqueObjects, (std::vector{horns[2], horns[0], horns[1]})) << "the new one first";
    EXPECT_TRUE(window->ownBoutiqueObjects.empty());
    for (Kind kind : kBoutiqueTypes) EXPECT_EQ(window->Chosen(kind), nullptr);
    EXPECT_TRUE(window->readyBtn->activeSelf());
    EXPECT_FALSE(Shown(window->buyBtn));
}

TEST_F(Wardrobe, TheSumOfWhatIsTriedOnIsBoughtOnlyWhenTheWalletCoversBoth) {
    struct Case {
        int coins, gems;
        bool bought;
    };
    // The outfit costs 50 coins and 3 gems. With 49 and 10 the gems would do but one coin is
    // missing, and neither currency may be touched; 50 and 3 match exactly and both end at 0.
    for (const Case c : {Case{49, 10, false}, Case{50, 3, true}}) {
        Open(c.coins, c.gems);
        Choose(Kind::Horn, 0);   // 50 coins
        Choose(Kind::Shirt, 1);  // 3 gems
        EXPECT_EQ(window->goldCost, 50);
        EXPECT_EQ(window->premiumCost, 3);
        EXPECT_TRUE(window->plusBtn->activeSelf());
        // Only the currency that falls short turns red, so the gems stay purple in both cases,
        // while the buy button needs both prices covered.
        EXPECT_EQ(Colour(window->goldBtn), c.bought ? window->yellowColor : window->redColor) << c.coins;
        EXPECT_EQ(Colour(window->gemsBtn), window->purpleColor) << c.gems;
        EXPECT_EQ(Colour(window->buyBtn), c.bought ? window->selectedTypeColor : window->redColor);
        // Read before Buy, since the purchase itself raises it.
        const int happyBefore = DogHappyness::instance->GetHappyness();
        window->Buy();
        game->StepSeconds(0.5);
        EXPECT_EQ(Inventory::GetCoinCount(), c.bought ? 0 : c.coins);
        EXPECT_EQ(Inventory::GetGemCount(), c.bought ? 0 : c.gems);
        EXPECT_EQ(prefs().GetInt("Wereable_0ID_0"), c.bought ? 1 : 0);
        EXPECT_EQ(prefs().GetInt("Wereable_3ID_1"), c.bought ? 1 : 0);
        // The pet key is room x 1000 + pet, so 2000 is pet 0 of room 2. A result of -1 means
        // nothing of that kind is worn.
        EXPECT_EQ(BoutiqueManager::GetCatWear(Kind::Horn, 2000), c.bought ? 0 : -1);
        EXPECT_EQ(BoutiqueManager::GetCatWear(Kind::Shirt, 2000), c.bought ? 1 : -1);
        if (c.bought) {
            EXPECT_FALSE(window->isShop) << "on to the wardrobe, the pet in its new outfit";
            EXPECT_EQ(window->Chosen(Kind::Shirt), BoutiqueManager::GetWereable(Kind::Shirt, 1));
            EXPECT_EQ(DogHappyness::instance->GetHappyness(), std::min(100, happyBefore + 100));
        } else {
            EXPECT_FALSE(window->object().activeInHierarchy()) << "the window closed";
            EXPECT_TRUE(game->world().scenes().ActiveScene()->Find("MainCanvas/Store")->activeSelf()) << "the store opened";
        }
    }
}

TEST_F(Wardrobe, ACoinOnlyPurchaseLeavesTheGemsAlone) {
    // The gems start above 0 so that a wrong charge would show.
    Open(100, 7);
    Choose(Kind::Horn, 0);
    window->Buy();
    EXPECT_EQ(Inventory::GetCoinCount(), 50);
    EXPECT_EQ(Inventory::GetGemCount(), 7);
}

TEST_F(Wardrobe, ASavedOutfitIsThatPetsInThisRoomOnly) {
    Open();
    BoutiqueManager::UnlockWereable(Kind::Wings, 0);
    BoutiqueManager::SetCatWear(Kind::Horn, 2000, 1);  // worn, and not owned: saving keeps it
    window->ToggleShop();
    window->SetCat(3);
    window->SetShop(static_cast<int>(Kind::Wings));
    // Only the unlocked wings are listed; the horn worn by the other pet does not count as owned.
    ASSERT_EQ(window->ownBoutiqueObjects.size(), 1u);
    Choose(Kind::Wings, 0);
    // Saves for the shown pet and room alone, and writes every kind, including those with nothing
    // chosen.
    window->EquipItem();
    EXPECT_EQ(BoutiqueManager::GetCatWear(Kind::Wings, 2003), 0) << "pet 3 of room 2";
    EXPECT_EQ(BoutiqueManager::GetCatWear(Kind::Horn, 2003), -1) << "nothing chosen: nothing worn";
    EXPECT_EQ(BoutiqueManager::GetCatWear(Kind::Wings, 2000), -1) << "the other pet";
    EXPECT_EQ(BoutiqueManager::GetCatWear(Kind::Wings, 3), -1) << "the same pet in room 0";
    EXPECT_EQ(BoutiqueManager::GetCatWear(Kind::Horn, 2000), 1);
    window->SetCat(9);  // not owned in the room: the first owned pet
    EXPECT_EQ(window->ShownPet(), 0);
}

TEST_F(Wardrobe, ClosingAfterAPurchaseOffersTheShareOnlyOnceThePetIsHome) {
    for (const bool away : {true, false}) {
        Open();
        const auto now = engine::TrustedTime().Now();
        // A return date 600 seconds ahead means the pet is still away, one second ago means it is
        // back. It is set after Open, which starts from a fresh store, and before the window
        // closes.
        DateEvents::UpdateDatePair(CatTravelController::ReturnDateKey(2), away ? now.AddSeconds(600) : now.AddSeconds(-1));
        Choose(Kind::Horn, 0);
        window->Buy();
        window->object().SetActive(false);
        EXPECT_EQ(window->shareNewLook->activeSelf(), !away) << (away ? "on its trip" : "at home");
    }
}

TEST_F(Wardrobe, AnEmptyViewShowsItsNoticeAndOneDot) {
    Open();
    window->ToggleShop();  // nothing owned
    EXPECT_TRUE(window->noItemsOwn->activeSelf());
    EXPECT_FALSE(window->shopDragger->object().activeSelf());
    EXPECT_TRUE(window->PageCircles[0]->activeSelf());
    EXPECT_FALSE(window->PageCircles[1]->activeSelf());
}

TEST_F(Wardrobe, TheFifthFindBringsTheWardrobeLessonWhoseCoinsArePaidOnce) {
    // An empty wallet makes the final 100 coins the lesson's alone, so a second payment would show
    // as 200.
    Open(0, 0);
    window->object().SetActive(false);
    // The trip count has to stand at 5 before ItemPlaced runs.
    prefs().SetInt("TravelTimes", 5);
    engine::SceneObject* tutorial = game->world().scenes().ActiveScene()->Find("MainCanvas/Tutorial");
    tutorial->GetComponent<TutorialPilfDogs>()->ItemPlaced(nullptr);
    engine::SceneObject* lesson = game->world().scenes().ActiveScene()->Find("MainCanvas/BoutiqueTutorial");
    ASSERT_TRUE(lesson->activeInHierarchy());
    EXPECT_TRUE(game->Tap("TakeCoins"));
    game->StepSeconds(0.2);
    EXPECT_FALSE(lesson->activeInHierarchy()) << "its first press closes it";
    // A returned value stands for a tap that could not be made.
    EXPECT_TRUE(app::ScriptHooks::Tap("TakeCoins").has_value()) << "nothing left to press";
    game->StepSeconds(0.2);
    EXPECT_EQ(Inventory::GetCoinCount(), 100);
}

TEST(WardrobeWithoutARoom, ShowsNoPetAndBuysAndSavesNothing) {
    test::Harness game;
    BoutiqueWindow* window = game.Create("Boutique")->AddComponent<BoutiqueWindow>();
    game.Step();
    EXPECT_EQ(window->ShownPet(), std::nullopt);
    window->NextCat();
    window->PreviousCat();
    window->Buy();
    window->EquipItem();
    // An empty store shows that neither buying nor equipping wrote a key, not even a zero.
    EXPECT_TRUE(game.store().Keys().empty());
}

}  // namespace
