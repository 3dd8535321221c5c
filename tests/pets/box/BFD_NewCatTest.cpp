// The pet box's reveal: the price it shows, the purchase with too few or enough gems, the free
// gift's purchase, and nothing for gems once the whole older line is owned.
#include <string>

#include "core/widgets/AnimatedButton.h"
#include "engine/store/PrefTransaction.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "pets/KittyShuffle.h"
#include "pets/box/PetBoxFixture.h"
#include "rooms/CatManager.h"
#include "shell/MainMenu.h"
#include "support/Harness.h"

namespace {

// Adds readers for the reveal and the store window to the pet box fixture. They look the objects
// up again on each call, so a test reads the state of that moment and holds no pointers between
// steps.
class BFD_NewCatTest : public PetBoxTest {
protected:
    bool StoreOpen() { return Find("MainCanvas/Store")->activeSelf(); }
    bool BuyOn() { return Find("BFDManager/NewCatReveal/BuyCat")->GetComponent<AnimatedButton>()->interactable; }
    engine::Vec2 BuyAt() { return Purchase().OkButton->anchoredPosition; }
    std::string BuyText() { return Find("BFDManager/NewCatReveal/BuyCat/Text")->GetComponent<engine::Label>()->text(); }
    // The room whose place the store gives the cat, -1 when none.
    int RoomOfCat(int cat) {
        // The slot part of the key matters: the ownership key Room_1 also starts with "Room_" and
        // holds 1, and would otherwise pass for a place given to cat 1.
        for (const std::string& key : h.store().Keys()) {
            if (key.starts_with("Room_") && key.find("_Slot_") != std::string::npos && h.store().GetInt(key) == cat) {
                // Skips the five characters of "Room_" and lets stoi stop at the next underscore:
                // Room_1_Slot_0 leaves "1_Slot_0", which reads as 1.
                return std::stoi(key.substr(5));
            }
        }
        return -1;
    }
};

TEST_F(BFD_NewCatTest, TheRevealShowsThePriceBesideNotNowOrAFreeGiftAlone) {
    // Three owned pets of the room bring the price to 7. No gems have been given, hence the 0/7 on
    // the button.
    OwnRoomPets(3);
    OpenReveal();
    EXPECT_EQ(Purchase().NewCatLabel->text(), "New Mirthhoof");
    EXPECT_EQ(Purchase().PriceLabel->text(), "7<sprite=26>");
    EXPECT_EQ(Purchase().NotNowButton->alpha, 1);
    EXPECT_EQ(BuyAt().x, BFD_NewCat::kBuyBeside.x);
    EXPECT_TRUE(BuyOn());
    EXPECT_EQ(BuyText(), "Buy! \n0/7<sprite=26>");
    // Closes the reveal before the gift flag is set, so that the next OpenReveal is a real
    // activation and the window is drawn afresh for the gift.
    Purchase().DisableBFD();

    BFD_NewCat::isFree = true;
    OpenReveal();
    EXPECT_EQ(Purchase().NewCatLabel->text(), "");
    EXPECT_EQ(Purchase().PriceLabel->text(), "FREE");
    EXPECT_EQ(BuyText(), "Buy!") << "a gift counts no gems towards a price";
    EXPECT_EQ(Purchase().NotNowButton->alpha, 0);
    EXPECT_FALSE(Purchase().NotNowButton->interactable);
    EXPECT_EQ(BuyAt().x, BFD_NewCat::kBuyAlone.x);
}

TEST_F(BFD_NewCatTest, TooFewGemsOpenTheStoreAndTakeNothing) {
    // One gem short of the price of 15, the nearest balance that must still be refused.
    SetGems(14);
    OpenReveal();
    Purchase().CallCatPurchase();
    EXPECT_TRUE(StoreOpen());
    EXPECT_TRUE(Reveal().activeSelf());
    EXPECT_EQ(Inventory::GetGemCount(), 14);
    EXPECT_EQ(CatsOwned(), 0);
    EXPECT_FALSE(Purchase().CatPurchased);
}

TEST_F(BFD_NewCatTest, EnoughGemsBuyOneCatOfTheLine) {
    SetGems(20);
    OpenReveal();
    Purchase().CallCatPurchase();
    // 20 gems less the price of 15.
    EXPECT_EQ(Inventory::GetGemCount(), 5);
    EXPECT_EQ(CatsOwned(), 1);
    const int cat = Purchase().PurchasedCatID;
    EXPECT_EQ(h.store().GetInt("Cat_" + std::to_string(cat)), 1);
    EXPECT_TRUE(Purchase().CatPurchased);
    EXPECT_FALSE(StoreOpen());
    h.StepSeconds(0.5);
    EXPECT_TRUE(Find("BFDManager/NewCatReveal/Figure/Kitty")->activeSelf()) << "the reveal opens on the new pet";
    EXPECT_FALSE(Find("BFDManager/NewCatReveal/Figure/Box")->activeSelf());
    bool reported = false;
    for (const auto& event : h.analytics()) reported |= event.name == "NewCat_1";
    EXPECT_TRUE(reported);

    // Starts at a value that no cat of the line has, so a close that is not announced cannot match
    // the purchased cat below.
    int closedWith = -1;
    const engine::Connection closed = BFD_NewCat::OnClose.Connect([&](int id) { closedWith = id; });
    Purchase().DisableBFD();
    EXPECT_FALSE(Reveal().activeSelf());
    EXPECT_EQ(closedWith, cat);
}

TEST_F(BFD_NewCatTest, TheNewPetTakesAPlaceInTheRoomTheFirstUntilTheSecondLessonIsOver) {
    // Enough for two cats at 15 each.
    SetGems(40);
    OpenReveal();
    Purchase().CallCatPurchase();
    const int first = Purchase().PurchasedCatID;
    EXPECT_EQ(RoomOfCat(first), 1);

    // Taking the flag away puts the player back before the end of the second lesson. The second
    // cat must then get slot 0 of room 1, and a pet already standing there has to move rather than
    // lose its place.
    h.store().DeleteKey("Tutorial_Finished_Garden");
    Purchase().CallCatPurchase();
    const int second = Purchase().PurchasedCatID;
    EXPECT_EQ(h.store().GetInt("Room_1_Slot_0"), second);
    EXPECT_NE(RoomOfCat(first), -1) << "the pet on the first place moved to a free one";
}

TEST_F(BFD_NewCatTest, APurchaseTheStoreCannotKeepTakesNoGemsAndGivesNoPlace) {
    SetGems(20);
    OpenReveal();
    // Something the new pet sets off cannot keep its own writes: the purchase falls with them.
    const engine::Connection failing = CatManager::CatUnlocked.Connect([this](int) { engine::PrefTransaction lost(h.store()); });
    // The listener's transaction ends with the lambda's body without being committed, while the
    // purchase is still under way. Gems, cat and place must then all be given up together; keeping
    // one of them would leave the player charged for nothing or owning an unpaid cat.
    Purchase().CallCatPurchase();
    EXPECT_TRUE(h.log().ContainsPart("could not be kept; the gems stay"));
    EXPECT_EQ(Inventory::GetGemCount(), 20);
    EXPECT_EQ(CatsOwned(), 0);
    EXPECT_FALSE(Purchase().CatPurchased);
    // The taken places are kept apart from the store, so undoing the store's writes does not free
    // them by itself.
    EXPECT_TRUE(KittyShuffle::takenNodes().empty()) << "the walking pets' places agree with the store";
}

TEST_F(BFD_NewCatTest, WithTheWholeLineOwnedTheBuyControlIsOffAndNoGemsGo) {
    OwnCats(14);
    SetGems(20);
    OpenReveal();
    EXPECT_FALSE(BuyOn());
    // Calls the purchase past the disabled button, so the purchase must refuse by its own check
    // and not lean on the button being off.
    Purchase().CallCatPurchase();
    EXPECT_EQ(Inventory::GetGemCount(), 20);
    EXPECT_FALSE(StoreOpen()) << "there is nothing to buy, so nothing to buy gems for";
    EXPECT_FALSE(Purchase().CatPurchased);
}

// The first gift leaves 20 gems. The second comes at once and is charged 15, leaving 5, although
// the free flag is set again. The third comes after the repeat time and is free once more, so 5
// gems remain and three cats are owned.
TEST_F(BFD_NewCatTest, AFreePurchaseWithinTwoSecondsOfTheLastIsPaid) {
    SetGems(20);
    OpenReveal();
    BFD_NewCat::isFree = true;
    Purchase().CallCatPurchase();
    EXPECT_EQ(Inventory::GetGemCount(), 20);

    BFD_NewCat::isFree = true;
    Purchase().CallCatPurchase();
    EXPECT_EQ(Inventory::GetGemCount(), 5);
    EXPECT_EQ(CatsOwned(), 2);

    // The extra tenth of a second puts the purchase clearly past the limit instead of right on it.
    h.StepSeconds(BFD_NewCat::kFreeRepeatSeconds + 0.1);
    BFD_NewCat::isFree = true;
    Purchase().CallCatPurchase();
    EXPECT_EQ(Inventory::GetGemCount(), 5);
    EXPECT_EQ(CatsOwned(), 3);
}

// Uses no fixture because the test has to end the harness itself: the inner block destroys it, and
// the checks after it look at the static state left for the next run.
TEST(BFD_NewCatRun, AFreshStartHasNoFreeGiftPendingAndNobodyListeningForTheClose) {
    // Declared outside the block so that the connection object is still there at the checks. An
    // empty signal then comes from the end of the run and not from this variable going out of
    // scope.
    engine::Connection listening;
    {
        test::Harness game;
        game.Create("Reveal")->AddComponent<BFD_NewCat>();
        BFD_NewCat::isFree = true;
        listening = BFD_NewCat::OnClose.Connect([](int) {});
    }
    EXPECT_FALSE(BFD_NewCat::isFree);
    EXPECT_TRUE(BFD_NewCat::OnClose.Empty());
}

TEST_F(BFD_NewCatTest, TheMainMenusFifthButtonOpensTheReveal) {
    // Menu entries are counted from 0, so 4 is the fifth button.
    Find("MainCanvas")->GetComponent<MainMenu>()->TriggerMenu(4);
    h.Step();
    EXPECT_TRUE(Reveal().activeSelf());
}

}  // namespace
