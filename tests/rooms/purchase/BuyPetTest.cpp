/*
 * Buys pets through BFD_NewDog in the running game scene and checks the gems, the ownership, the
 * timed reveal and the care menu's hint. A purchase test notes the owned pets, sets the gems and
 * calls BuyDog; the new pet is whatever has been added since, so no test assumes which one is
 * granted. The reveal then plays out over the stepped time, and the checks fall between its
 * stages. The tests share the store and the singletons Doggo and Inventory with the game, so the
 * list of owned pets has to be taken before the purchase.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/localisation/LanguageWizard.h"
#include "core/save/DateEvents.h"
#include "core/wallet/Inventory.h"
#include "e2e/scene/GameSceneFixture.h"
#include "engine/physics/Collider.h"
#include "engine/store/TrustedClock.h"
#include "engine/ui/Label.h"
#include "pets/CatMenuOptionsUI.h"
#include "rooms/CatManager.h"
#include "rooms/Doggo.h"
#include "rooms/ItemManager.h"
#include "rooms/LoadedRoom.h"
#include "rooms/RoomObject.h"
#include "rooms/purchase/BFD_NewDog.h"
#include "rooms/status/DogCard.h"
#include "rooms/status/DoggoUI.h"

namespace {

class BuyPet : public GameSceneTest {
protected:
    // A fatal failure in the base set-up returns from that function alone, so it has to be asked
    // for here before the scene is searched.
    void SetUp() override {
        GameSceneTest::SetUp();
        if (HasFatalFailure()) return;
        reveal = Find("MainCanvas/NewPetReveal")->GetComponent<BFD_NewDog>();
        ASSERT_NE(reveal, nullptr);
    }
    // Sets the balance by adding the difference, which is negative when the player holds more:
    // with 7 gems held, GiveGems(8) adds 1.
    static void GiveGems(int gems) { Inventory::AddGem(gems - Inventory::GetGemCount()); }
    // The pets of room 0 that the player did not own before.
    std::vector<int> Bought(const std::vector<int>& before) {
        std::vector<int> now = CatManager::UnlockedCats(), added;
        // Both lists must be in ascending order for set_difference: {0, 3} before and {0, 2, 3}
        // now give {2}.
        std::set_difference(now.begin(), now.end(), before.begin(), before.end(), std::back_inserter(added));
        return added;
    }
    // Counts the parents too, so a child of a hidden panel reads as not shown; FigureShown looks
    // at the figure's own flag alone.
    bool Shown(const std::string& path) { return Find(path)->activeInHierarchy(); }
    static bool FigureShown() { return Doggo::instance->dogUI->activeSelf(); }
    // Writes the trip straight into the saved state. The return lies 600 seconds ahead, far beyond
    // the few seconds a test steps through.
    void SendPetOnATrip() {
        DateEvents::UpdateDatePair(CatTravelController::ReturnDateKey(0), engine::TrustedTime().Now().AddSeconds(600));
        h.store().SetInt(CatTravelController::StealingKey(0), 1);
    }
    // Needs a loaded room; pet 3 stands at the object named "Dog (3)".
    engine::SceneObject* Spot(int pet) {
        return LoadedRoom::Get()->DogNode->Find("Dog (" + std::to_string(pet) + ")");
    }

    BFD_NewDog* reveal = nullptr;
};

// Brackets the price of 8 from both sides: 7 gems are refused and kept, 8 leave exactly 0.
TEST_F(BuyPet, SevenGemsOpenTheStoreAndBuyNothingEightBuyOnePet) {
    const std::vector<int> before = CatManager::UnlockedCats();
    GiveGems(7);
    reveal->BuyDog();
    h.Step();
    EXPECT_EQ(Inventory::GetGemCount(), 7);
    EXPECT_TRUE(Shown("MainCanvas/Store"));
    EXPECT_EQ(Bought(before), std::vector<int>{});

    GiveGems(8);
    reveal->BuyDog();
    EXPECT_EQ(Inventory::GetGemCount(), 0);
    EXPECT_EQ(h.store().GetInt("gems"), 0);
    ASSERT_EQ(Bought(before).size(), 1u);
    // Takes the latest event, so nothing else may be sent between the purchase and this line.
    const auto& sent = h.analytics().back();
    EXPECT_EQ(sent.name, "DogCount");
    // Amount is the number owned after the purchase: with two pets before, it is 3.
    EXPECT_EQ(sent.params, (engine::AnalyticsParams{{"Room", 0}, {"Amount", static_cast<int>(before.size()) + 1}}));
}

TEST_F(BuyPet, TheBannerShowsAtOnceAndTheCardFourSecondsLaterWithThePetMadeActive) {
    const std::vector<int> before = CatManager::UnlockedCats();
    GiveGems(8);
    reveal->BuyDog();
    // Throws if nothing was bought, which ends the test here instead of reading past the end of an
    // empty list.
    const int pet = Bought(before).at(0);
    h.Step();
    EXPECT_TRUE(Shown("MainCanvas/NewPetReveal/NewPetBanner"));
    EXPECT_FALSE(FigureShown()) << "the room's figure hides under the banner";
    ASSERT_TRUE(reveal->dragableBG);
    EXPECT_FALSE(reveal->dragableBG->enabled()) << "the album's background holds still under the reveal";
    // Lands between the two stages: the pet is already active and its figure back, but the card is
    // not yet due.
    h.StepSeconds(2.6);
    EXPECT_EQ(Doggo::instance->GetDog(), pet) << "the room's pet is home, so the new one is active";
    EXPECT_TRUE(FigureShown());
    EXPECT_FALSE(Shown("MainCanvas/NewPetReveal/DogCard"));
    // Brings the total to about 4.1 seconds, just past the change from banner to card.
    h.StepSeconds(1.5);
    EXPECT_FALSE(Shown("MainCanvas/NewPetReveal/NewPetBanner"));
    ASSERT_TRUE(Shown("MainCanvas/NewPetReveal/DogCard"));
    EXPECT_EQ(Find("MainCanvas/NewPetReveal/DogCard")->GetComponent<DogCard>()->uiDOG->zarvikID, pet);
    EXPECT_EQ(h.store().GetInt("DogBFDCatalog"), pet);
    EXPECT_EQ(h.store().GetInt("ActiveDogAtRoom_0"), pet);
    EXPECT_TRUE(reveal->dragableBG->enabled());

    ASSERT_TRUE(h.Tap("CardClose"));
    h.StepSeconds(0.5);
    EXPECT_FALSE(Shown("MainCanvas/NewPetReveal/DogCard"));
    EXPECT_TRUE(Shown("MainCanvas/CatLog")) << "the card leads to the pet album";
}

TEST_F(BuyPet, APetBoughtDuringATripStandsAtItsSpotAndTheActivePetStays) {
    const int active = Doggo::instance->GetDog();
    // The trip has to begin before BuyDog, so that the purchase finds the active pet away and
    // leaves it in its place.
    SendPetOnATrip();
    const std::vector<int> before = CatManager::UnlockedCats();
    GiveGems(8);
    reveal->BuyDog();
    const int pet = Bought(before).at(0);
    h.StepSeconds(4.5);
    EXPECT_EQ(Doggo::instance->GetDog(), active);
    EXPECT_TRUE(Spot(pet)->activeSelf());
    EXPECT_TRUE(Shown("MainCanvas/NewPetReveal/DogCard"));
}

TEST_F(BuyPet, ARevealCutShortStillPlacesThePetAndBringsTheFigureBack) {
    const std::vector<int> before = CatManager::UnlockedCats();
    GiveGems(8);
    reveal->BuyDog();
    const int pet = Bought(before).at(0);
    h.StepSeconds(1);
    // One second in, the card is still some three seconds off, so the pet and the figure must be
    // settled by the reveal's being switched off and not by its timing.
    Find("MainCanvas/NewPetReveal")->SetActive(false);
    h.Step();
    EXPECT_EQ(Doggo::instance->GetDog(), pet);
    EXPECT_TRUE(FigureShown());
}

TEST_F(BuyPet, WithEveryPetOwnedNothingIsChargedOrShown) {
    for (int pet = 0; pet < CatManager::MaxCats; ++pet) ItemManager::UnlockDog(pet, 0);
    // More than the price, so a lack of gems cannot be why nothing is bought.
    GiveGems(20);
    reveal->BuyDog();
    // Outlasts the four seconds of a full reveal, so a card that came late would be caught as
    // well.
    h.StepSeconds(5);
    EXPECT_EQ(Inventory::GetGemCount(), 20);
    EXPECT_FALSE(Shown("MainCanvas/NewPetReveal/NewPetBanner"));
    EXPECT_FALSE(Shown("MainCanvas/NewPetReveal/DogCard"));
    EXPECT_TRUE(h.log().Contains("BFD_NewDog: every pet of room 0 is owned; nothing is bought"));
}

}  // namespace

namespace {

// The care menu's hint above the pet reads by the trips collected: before the fifth trip it names
// the pet beside the name tag; from then on the name tag alone names it.
TEST_F(BuyPet, TheCareMenusHintNamesThePetUntilTheFifthTrip) {
    engine::SceneObject* canvas = Doggo::instance->object().Find("CatOptionCanvas");
    ASSERT_NE(canvas, nullptr);
    engine::SceneObject* hint = canvas->Find("Interactable/TripHint");
    ASSERT_NE(hint, nullptr);
    auto* menu = canvas->GetComponent<CatMenuOptionsUI>();  // the menu opens with its name tag
    ASSERT_NE(menu, nullptr);
    menu->SetGroupActive(eCatMenus::Interactable, true);
    menu->SetNameTagActive(true);
    const std::string name = LanguageWizard::GetDogName(Doggo::instance->GetDog(), 0);
    // The two counts straddle the change: at 4 trips the hint and the tag make two labels with the
    // name, at 5 the tag is the one left.
    for (const auto& [trips, namings] : {std::pair{4, 2}, std::pair{5, 1}}) {
        h.store().SetInt("TravelTimes", trips);
        // Switched off and on after the store has changed, so that the hint is enabled afresh
        // under the new count.
        hint->SetActive(false);
        hint->SetActive(true);
        int shown = 0;
        for (const engine::Label* label : canvas->GetComponentsInChildren<engine::Label>(false))
            if (label->text() == name) ++shown;
        EXPECT_EQ(shown, namings) << trips << " trips";
        EXPECT_EQ(hint->Find("Before")->activeSelf(), trips < 5) << trips << " trips";
    }
}

}  // namespace
