// The trip-count tutorial: its messages by moment and trip count, its first-run start with the
// comic and the language pop-up, and what the first placement and the fourth one bring.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/save/TutorialFlags.h"
#include "core/wallet/Inventory.h"
#include "engine/platform/DeviceQueries.h"
#include "engine/platform/FakeNotifications.h"
#include "engine/platform/Input.h"
#include "engine/util/Services.h"
#include "progression/TutorialScene.h"
#include "rooms/BFDManager.h"
#include "rooms/CatTravelController.h"
#include "rooms/Doggo.h"
#include "rooms/DoggoTimmer.h"
#include "rooms/ItemNode.h"
#include "rooms/RoomController.h"

namespace {

using enum onShowText;
using Row = Game::rowIds;

// Builds one row of the tutorial's table: it speaks at the moment given by when, while the trip
// count equals step. The window stays unset, so a row is a bubble row unless a test links one.
TravelMessage Message(int step, onShowText when, std::string rowID, bool canDismiss = false,
                      bool callMessageAfter = false) {
    TravelMessage message;
    message.step = step;
    message.when = when;
    message.rowID = std::move(rowID);
    message.canDismiss = canDismiss;
    message.callMessageAfter = callMessageAfter;
    return message;
}

class TripTutorial : public TutorialScene {
protected:
    void FinishFlags() {
        TutorialFlags::FinishTutorial();
        TutorialFlags::FinishSecondTutorial();
        TutorialFlags::FinishThirdTutorial();
    }
    // Room 0 loaded with its pet back and its find waiting, and the countdown's end.
    void PetBack() {
        // The order matters: the room is loaded, then its find is marked as waiting, and only then
        // does the countdown end. The check in between proves the pet counts as back, without
        // which a silent tutorial would prove nothing.
        RoomController::LoadRoom(0, h.Create("Rooms"));
        h.store().SetInt(CatTravelController::StealingKey(0), 1);
        ASSERT_TRUE(CatTravelController::CatIsBack());
        DoggoTimmer::onCatBack(0);
    }
    // A tap anywhere, after the text is out and its half second has passed.
    void TapAfterText() {
        h.StepSeconds(8);
        // Down and up at the same point make a tap, and the frames after it let the tap take
        // effect.
        engine::Input::InjectPointer(engine::PointerPhase::Down, {10, 10});
        engine::Input::InjectPointer(engine::PointerPhase::Up, {10, 10});
        h.Step(2);
    }
};

TEST_F(TripTutorial, TheFirstRowForAMomentAndTripCountWinsAndEachMomentKeepsItsOwn) {
    // Two rows share trip 0 and onCall, and only the first may speak. The catSent rows differ by
    // trip count alone, so the same signal gives Tutorial_6 at 0 trips, Tutorial_7 at 1 and
    // nothing at 2.
    Begin({Message(0, onCall, "Tutorial_4"), Message(0, onCall, "Tutorial_5"), Message(0, catSent, "Tutorial_6"),
           Message(1, catSent, "Tutorial_7")});
    EXPECT_EQ(Shown(), Text(Row::Tutorial_4));
    Doggo::onCatSent();
    EXPECT_EQ(Shown(), Text(Row::Tutorial_6));
    SetTrips(1);
    Doggo::onCatSent();
    EXPECT_EQ(Shown(), Text(Row::Tutorial_7));
    SetTrips(2);
    Doggo::onCatSent();
    EXPECT_FALSE(BubbleShown()) << "a moment without a row puts the bubble away";
}

TEST_F(TripTutorial, ANewPlayerGetsTheComicTheFirstMessageAndOneStartEvent) {
    Begin({Message(0, onCall, "Tutorial_4")});
    EXPECT_TRUE(ComicOpen());
    EXPECT_FALSE(languagePopUp->activeSelf());
    EXPECT_EQ(Shown(), Text(Row::Tutorial_4));
    EXPECT_TRUE(tutorialObject->activeSelf());
    // Starts the same tutorial a second time; analyticSent keeps the START event from going out
    // again.
    tutorial->StartStep();
    EXPECT_EQ(Events("START"), 1) << "once per tutorial";
    EXPECT_TRUE(tutorial->analyticSent);
}

TEST_F(TripTutorial, WithTheFirstFlagSetThereIsNoStartButLaterTripsStillHaveTheirMessages) {
    engine::DeviceQueries::SetSystemLanguage({"fi", "FI"});  // would ask for a language on a first run
    FinishFlags();
    SetTrips(3);
    // The start is skipped, but the tutorial must still listen for departures and placements: both
    // rows for trip 3 answer their signals below.
    Begin({Message(0, onCall, "Tutorial_4"), Message(3, catSent, "Tutorial_9"), Message(3, objectplaced, "Tutorial_8")});
    EXPECT_FALSE(languagePopUp->activeSelf());
    EXPECT_FALSE(ComicOpen());
    EXPECT_FALSE(BubbleShown());
    EXPECT_EQ(Events("START"), 0);
    Doggo::onCatSent();
    EXPECT_EQ(Shown(), Text(Row::Tutorial_9));
    // The signal carries no item here, so the handler must get by without looking at it.
    ItemNode::OnItemSpawned(nullptr);
    EXPECT_EQ(Shown(), Text(Row::Tutorial_8));
}

TEST_F(TripTutorial, WhileTheLanguagePopUpShowsOnlyDeparturesAndPlacementsSpeak) {
    // A system language that makes the tutorial ask, which puts the language pop-up ahead of the
    // comic, the first message and the START event.
    engine::DeviceQueries::SetSystemLanguage({"fi", "FI"});
    Begin({Message(0, onCall, "Tutorial_4"), Message(0, catSent, "Tutorial_5"), Message(1, objectplaced, "Tutorial_7"),
           Message(1, onCall, "Tutorial_8")});
    EXPECT_TRUE(languagePopUp->activeSelf());
    EXPECT_FALSE(BubbleShown());
    EXPECT_FALSE(ComicOpen());
    EXPECT_EQ(Events("START"), 0);

    // Asks for the onCall row directly. It is held back while the pop-up shows, whereas the
    // departure after it speaks at once.
    tutorial->CallMessage();
    EXPECT_FALSE(BubbleShown());
    Doggo::onCatSent();
    EXPECT_EQ(Shown(), Text(Row::Tutorial_5));
    SetTrips(1);
    tutorial->CallMessage();
    EXPECT_EQ(Shown(), Text(Row::Tutorial_5)) << "the follow-up waits for the language";
    // An item the player already has counts as a placement too. At trip 1 it speaks and also
    // finishes the tutorial, which is why no START event follows later.
    BFDManager::OnItemRepeated(nullptr);
    EXPECT_EQ(Shown(), Text(Row::Tutorial_7));

    // Choosing catches up on what was held back: the pop-up closes, the comic opens and the onCall
    // row is looked up with the trip count of now, so Tutorial_8 for trip 1 shows and not
    // Tutorial_4.
    tutorial->LanguageChosen();
    EXPECT_FALSE(languagePopUp->activeSelf());
    EXPECT_TRUE(ComicOpen());
    EXPECT_EQ(Events("START"), 0) << "the tutorial was finished by the placement";
    EXPECT_EQ(Shown(), Text(Row::Tutorial_8));
}

TEST_F(TripTutorial, TheFirstPlacementFinishesTheTutorialWhetherItBroughtAnItemOrCoins) {
    for (const bool coins : {false, true}) {
        SCOPED_TRACE(coins ? "coins" : "item");
        // Wipes the flags and hides the HUD, so the second pass has to finish the tutorial and
        // raise the HUD by itself instead of finding the results of the first.
        h.store().DeleteAll();
        upperGroup->alpha = 0;
        // Begins only when the tutorial is not running yet; a tutorial still active from the first
        // pass is used again.
        if (!tutorialObject->activeSelf()) Begin({Message(1, objectplaced, "Tutorial_7")});
        SetTrips(1);
        coins ? BFDManager::OnItemRepeated(nullptr) : ItemNode::OnItemSpawned(nullptr);
        EXPECT_TRUE(TutorialFlags::TutorialFinished());
        EXPECT_EQ(upperGroup->alpha, 1) << "the HUD comes up";
        EXPECT_EQ(Shown(), Text(Row::Tutorial_7));
        EXPECT_EQ(Inventory::GetGemCount(), 0);
    }
}

TEST_F(TripTutorial, OnlyThePlacementOfTheFourthTripGivesGems) {
    // No rows at all: the gems must not depend on a message being there.
    Begin({});
    for (const int trips : {2, 3, 4, 5}) {
        SetTrips(trips);
        ItemNode::OnItemSpawned(nullptr);
    }
    // Four placements add up to exactly one reward, so those at 2, 3 and 5 trips gave nothing. The
    // count was never 1, so the first flag stays unset.
    EXPECT_EQ(Inventory::GetGemCount(), TutorialPilfDogs::GemTripReward);
    EXPECT_FALSE(TutorialFlags::IsFirstTutorialFinished()) << "only the first placement finishes the tutorial";
}

TEST_F(TripTutorial, AWindowRowOpensItsWindowInsteadOfABubble) {
    engine::SceneObject* window = h.Create("Window");
    window->SetActive(false);
    TravelMessage row = Message(0, catSent, "");
    row.windowToShow = window->ref();
    // Asks for dismissal on purpose: without a bubble there is nothing to tap away, so the static
    // flag must stay unset.
    row.canDismiss = true;
    Begin({row});
    Doggo::onCatSent();
    EXPECT_TRUE(window->activeSelf());
    EXPECT_FALSE(BubbleShown());
    EXPECT_FALSE(ChatUI::dismissable);
}

TEST_F(TripTutorial, ARowThatNamesNoTextShowsNoBubble) {
    // Differs from a real row name only in its first letter's case, so names must match exactly.
    // The row also asks for dismissal, which must not outlive a bubble that never showed.
    Begin({Message(0, catSent, "tutorial_4", true)});
    Doggo::onCatSent();
    EXPECT_FALSE(BubbleShown());
    EXPECT_FALSE(ChatUI::dismissable);
    EXPECT_TRUE(h.log().ContainsPart("\"tutorial_4\" names no interface text"));
}

TEST_F(TripTutorial, AFollowUpRowGoesOnAtTheTapAndADismissableOneGoesAway) {
    // The chain runs at one trip count: the placement shows Tutorial_7, the first tap brings the
    // onCall row Tutorial_8, and the second tap hides that one because it can be dismissed.
    Begin({Message(1, objectplaced, "Tutorial_7", false, true), Message(1, onCall, "Tutorial_8", true)});
    SetTrips(1);
    ItemNode::OnItemSpawned(nullptr);
    EXPECT_TRUE(Bubble().Arrow->activeSelf()) << "a follow-up shows the continue mark";
    TapAfterText();
    EXPECT_EQ(Shown(), Text(Row::Tutorial_8));
    EXPECT_FALSE(Bubble().Arrow->activeSelf());
    EXPECT_TRUE(ChatUI::dismissable);
    TapAfterText();
    EXPECT_FALSE(BubbleShown());
    EXPECT_FALSE(ChatUI::dismissable);
}

TEST_F(TripTutorial, TheSecondDepartureAsksForNotifications) {
    auto notifications = std::make_shared<engine::FakeNotifications>();
    // Installed before the tutorial begins, so that each request lands in the recorder.
    engine::Services::Install<engine::Notifications>(notifications);
    Begin({});
    Doggo::onCatSent();
    EXPECT_TRUE(notifications->Calls().empty());
    // The trip count is 0 at the first departure and 1 at the second, and only the second may ask
    // for permission.
    SetTrips(1);
    Doggo::onCatSent();
    EXPECT_EQ(notifications->Calls(), std::vector<std::string>{"RequestPermission"});
}

TEST_F(TripTutorial, APetBackWithItsFindHasItsMessage) {
    Begin({Message(0, catBack, "Tutorial_6")});
    PetBack();
    EXPECT_EQ(Shown(), Text(Row::Tutorial_6));
}

TEST_F(TripTutorial, APetBackWithItsFindSaysNothingWhileTheLanguagePopUpShows) {
    // The same return as in the test before, but with the pop-up open: a pet's return waits for
    // the language, unlike a departure.
    engine::DeviceQueries::SetSystemLanguage({"fi", "FI"});
    Begin({Message(0, catBack, "Tutorial_6")});
    PetBack();
    EXPECT_FALSE(BubbleShown());
}

TEST_F(TripTutorial, ACountdownEndingWithThePetAtHomeSaysNothing) {
    Begin({Message(0, onCall, "Tutorial_4"), Message(0, catBack, "Tutorial_6")});
    // Only the signal is sent, with no find waiting. The catBack row must stay silent, and the
    // bubble already showing must not be put away either.
    DoggoTimmer::onCatBack(0);
    EXPECT_EQ(Shown(), Text(Row::Tutorial_4));
}

}  // namespace
