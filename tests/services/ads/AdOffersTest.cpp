/*
 * Runs the game scene over a scripted ad network and checks its two offers of a rewarded video:
 * the angel in the room and the button on the store's second page. The angel's visibility depends
 * on the trips made, a stored return date and a ready video, and CheckAngel brings it up to date
 * at intervals or when a test calls it. A tap sends the angel away and sets its next date before
 * any reward arrives. The store button is veiled until a video is ready, and its reward goes
 * through the trip countdown. Videos play out only as scripted, so a test that expects payment
 * scripts the events first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWithAds.h"
#include "app/ExitStatus.h"
#include "app/Script.h"
#include "core/save/DateEvents.h"
#include "core/widgets/AnimatedButton.h"
#include "engine/platform/ScriptedAdNetwork.h"
#include "engine/store/TimeSpan.h"
#include "engine/util/Random.h"
#include "pets/CatInteractionUI.h"
#include "engine/scene/World.h"
#include "rooms/DoggoTimmer.h"
#include "rooms/RoomController.h"
#include "services/ads/AdBTN.h"
#include "services/ads/AnimalEvent_AdCat.h"
#include "services/ads/SceneAdController.h"
#include "services/ads/StorePage.h"

namespace {

using K = engine::AdEventKind;

class AdAngel : public GameWithAds {
protected:
    engine::SceneObject* Angel() { return Find("AdAngel"); }
    SceneAdController& controller() { return *Find("Ads")->GetComponent<SceneAdController>(); }
    // Sets up the next video only, so it has to come before the tap. Both events are needed, as
    // the reward is paid once the video has been rewarded and has also ended.
    void ScriptFullVideo() { ads->ScriptNextVideo({{.kind = K::VideoRewarded}, {.kind = K::VideoClosed}}); }
};

TEST_F(AdAngel, ShowsFromTwelveTripsOnceItsHoursArePastAndOnlyWhileAVideoIsReady) {
    Start(0);
    struct Case {
        const char* what;
        int trips;
        bool video;
        double angelBackInSeconds;  // 0: never set
        bool shown;
    };
    // The second row meets all the conditions. The two after it each break one, no video and a
    // date an hour ahead, and the last shows that a date one second in the past no longer holds
    // the angel back.
    for (const Case& c : {Case{"eleven trips", 11, true, 0, false}, Case{"twelve trips", 12, true, 0, true},
                          Case{"no video", 12, false, 0, false}, Case{"hours ahead", 12, true, 3600, false},
                          Case{"hours past", 12, true, -1, true}}) {
        SCOPED_TRACE(c.what);
        OrvoSave::SetInt(OrvoSaveNames::IntKeys::TravelTimes, c.trips);
        ads->SetVideoAvailable(c.video);
        DateEvents::UpdateDatePair(AnimalEvent_AdCat::AdAngelKey,
                                   c.angelBackInSeconds == 0 ? engine::DateTime::MinValue()
                                                             : game.trustedClock().Now().AddSeconds(c.angelBackInSeconds));
        controller().CheckAngel();
        EXPECT_EQ(Angel()->activeSelf(), c.shown);
        // Hidden again by hand, so a case that expects the angel cannot pass on what the case
        // before it left showing.
        Angel()->SetActive(false);
    }
}

TEST_F(AdAngel, ChecksFromTheStartAndEveryThirtySeconds) {
    Start(12);
    game.StepSeconds(30.5);  // the check at the start found no room loaded yet
    ASSERT_TRUE(Angel()->activeSelf());
    ads->SetVideoAvailable(false);
    // The steps add up to 30.5, 59.5 and 61 seconds. The check near 30 shows the angel; the lost
    // video goes unnoticed at 59.5 and takes the angel away with the check near 60.
    game.StepSeconds(29);
    EXPECT_TRUE(Angel()->activeSelf());
    game.StepSeconds(1.5);
    EXPECT_FALSE(Angel()->activeSelf());
}

TEST_F(AdAngel, WithTheTutorialUnfinishedTheCheckLeavesItsStampAlone) {
    Start(12);
    game.store().SetInt("Tutorial_Finished_Lobby", 0);
    // A value the clock would not give, so any write by the check would show.
    controller().lastTimeCheck = -5;
    controller().CheckAngel();
    EXPECT_EQ(controller().lastTimeCheck, -5);
}

TEST_F(AdAngel, ATapShowsAVideoWhoseTenIconsPayNineCoinsAndTheTablesReward) {
    Start(12);
    controller().CheckAngel();
    ASSERT_TRUE(Angel()->activeSelf());
    ScriptFullVideo();
    // Nine icons pay one coin each and the tenth pays the drawn amount, here the highest one
    // possible: 9 + 349 = 358 coins in ten payments.
    engine::Random::Script({349});  // the last icon's draw, from 300 up to 350
    ASSERT_TRUE(Tap("AdAngel"));
    EXPECT_FALSE(Angel()->activeSelf()) << "the angel leaves at once";
    EXPECT_TRUE(Played("Puff_2"));
    EXPECT_EQ(DateEvents::GetDate(AnimalEvent_AdCat::AdAngelKey), game.trustedClock().Now() + engine::TimeSpan::FromHours(3));
    game.StepSeconds(3);
    ASSERT_EQ(coinPayments.size(), 10u);
    EXPECT_EQ(CoinsPaid(), 9 + 349);
}

TEST_F(AdAngel, ATapWithAPetInCareChangesNothingAndWithoutAVideoPaysNothing) {
    Start(12);
    controller().CheckAngel();
    engine::SceneObject* kitty = game.Create("Kitty");
    // Any live object in this static reference counts as a pet in care. The tap is still
    // delivered, but the angel stays, no date is set and no video starts. The reference has to be
    // reset before the second half.
    CatInteractionUI::lastKitty = kitty->ref();
    ASSERT_TRUE(Tap("AdAngel"));
    EXPECT_TRUE(Angel()->activeSelf());
    EXPECT_TRUE(DateEvents::GetDate(AnimalEvent_AdCat::AdAngelKey).IsMinValue());
    EXPECT_EQ(ads->Made().videosShown, 0);

    CatInteractionUI::lastKitty.Reset();
    ads->SetVideoAvailable(false);
    ASSERT_TRUE(Tap("AdAngel"));
    game.StepSeconds(3);
    EXPECT_FALSE(Angel()->activeSelf());
    EXPECT_FALSE(DateEvents::GetDate(AnimalEvent_AdCat::AdAngelKey).IsMinValue());
    EXPECT_TRUE(coinPayments.empty());
}

TEST_F(AdAngel, AnUnloadedRoomTakesTheAngelAwayAndAHandEditedFarDateCountsAsPassed) {
    Start(12);
    controller().CheckAngel();
    ASSERT_TRUE(Angel()->activeSelf());
    RoomController::OnRoomUnloaded(0);
    EXPECT_FALSE(Angel()->activeSelf());
    // An hour ahead hides the angel, but 900 days is further than the game accepts, so the date is
    // logged and taken as passed. Otherwise one bad date would keep the angel away for years.
    DateEvents::UpdateDatePair(AnimalEvent_AdCat::AdAngelKey, game.trustedClock().Now() + engine::TimeSpan::FromDays(900));
    controller().CheckAngel();
    EXPECT_TRUE(Angel()->activeSelf());
    EXPECT_TRUE(game.log().ContainsPart("\"ADANGEL\" lies further ahead"));
}

// Starts with three trips, below the twelve the angel needs, so only the store's button offers a
// video here.
class VideoButton : public GameWithAds {
protected:
    void SetUp() override { Start(3); }
    engine::SceneObject* Button() { return Find("MainCanvas/Store/Pages/Strip/Page1/AdButton"); }
    bool Blocked() { return Find("MainCanvas/Store/Pages/Strip/Page1/AdButton/Blocker")->activeSelf(); }
    bool Interactable() { return Button()->GetComponent<AnimatedButton>()->interactable; }
};

TEST_F(VideoButton, StaysBlockedUntilAVideoIsReadyAndStartsBlockedAtEveryEnabling) {
    ads->SetVideoAvailable(false);
    ASSERT_TRUE(game.Tap("StoreButton"));
    game.StepSeconds(1);
    EXPECT_TRUE(Blocked());
    EXPECT_FALSE(Interactable());
    ads->SetVideoAvailable(true);
    game.StepSeconds(0.35);
    EXPECT_FALSE(Blocked());
    EXPECT_TRUE(Interactable());
    EXPECT_TRUE(Find("MainCanvas/Store/Pages/Strip/Page1/Reward")->activeSelf());

    ads->SetVideoAvailable(false);
    // No time is stepped after the button is switched on again, so the veil must come from the
    // enabling itself and not from a later look at the network.
    Button()->SetActive(false);
    Button()->SetActive(true);
    EXPECT_TRUE(Blocked());
}

// A player's swipe across the store's pages, a little over half the screen wide, moves one page:
// the video page comes second, veiled while no video is ready.
TEST_F(VideoButton, EachSwipeMovesTheStoreOnePageAndTheVideoPageShowsVeiledWithoutAVideo) {
    ads->SetVideoAvailable(false);
    ASSERT_TRUE(game.Tap("StoreButton"));
    game.StepSeconds(0.5);
    // The extra second lets the page finish sliding before mainPage is read.
    const auto swipe = [&](const char* line) {
        return game.Run(app::Script::Parse(std::string(line) + "\nseconds 1\n", "swipe.script"));
    };
    // Dragging left by 300 moves from page 0 to 1, 2 and 3 in turn; the same drag to the right
    // then goes back from 3 to 2.
    for (int page : {1, 2, 3}) {
        ASSERT_EQ(swipe("drag 420 215 120 215"), app::kExitSuccess);
        EXPECT_EQ(StorePage::mainPage(), page);
        if (page == 1) {
            EXPECT_TRUE(Button()->activeInHierarchy());
            EXPECT_TRUE(Blocked());
        }
    }
    ASSERT_EQ(swipe("drag 120 215 420 215"), app::kExitSuccess);
    EXPECT_EQ(StorePage::mainPage(), 2);
}

TEST_F(VideoButton, ItsVideoPaysTheCountdownsFiftyCoinsAndWithoutACountdownShowsNone) {
    ASSERT_TRUE(game.Tap("StoreButton"));
    game.StepSeconds(0.5);
    ads->ScriptNextVideo({{.kind = K::VideoRewarded}, {.kind = K::VideoClosed}});
    Button()->GetComponent<AdBTN>()->ClickAd();
    game.StepSeconds(2);
    EXPECT_EQ(CoinsPaid(), 50);

    // The countdown is what pays, so without it the click must not start a video that could give
    // nothing. The count stays at the 1 from the first click.
    engine::Destroy(&DoggoTimmer::instance->object());
    game.Step();
    Button()->GetComponent<AdBTN>()->ClickAd();
    EXPECT_EQ(ads->Made().videosShown, 1);
    EXPECT_TRUE(game.log().Contains("AdBTN: no trip countdown in the scene to pay the video; none is shown"));
}

}  // namespace
