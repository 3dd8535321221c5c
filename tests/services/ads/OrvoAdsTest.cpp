/*
 * Drives the ads gateway with hand-raised network events and checks when it pays. A rewarded video
 * stores a callback and runs it once the video has been both rewarded and ended, in either order.
 * The offerwall goes through the preference store instead: opening it marks a visit, a credit
 * report accepted during that visit is saved and opens the panel, and the panel's button pays the
 * gems through flying icons. Because the accepted amount is saved, a later start can still offer
 * it. Bad credits and bad stored values count as 0 and leave a log line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsFixture.h"
#include "engine/platform/ScreenOrientation.h"
#include "engine/platform/Settings.h"
#include "engine/store/PrefStore.h"

namespace {

using engine::AdEvent;
using engine::AdEventKind;
using K = AdEventKind;

// SetUp has already started the gateway once, so a fresh network is installed to record this start
// alone. Settings and network must both be in place before StartAds, because the gateway takes the
// key as it wakes. The fixture's poll reads the member at each frame and so follows the
// replacement.
TEST_F(AdsTest, WakingInitialisesTheNetworkWithTheSettingsKeyAndNeverLogsIt) {
    engine::Settings settings;
    settings.adAppKeyOther = "9f00ba12";
    engine::Services::Install<engine::Settings>(std::make_shared<engine::Settings>(settings));
    network = std::make_shared<engine::ScriptedAdNetwork>();
    engine::Services::Install<engine::IAdNetwork>(network);
    StartAds();
    const auto& made = network->Made();
    EXPECT_TRUE(made.clientSideCallbacks);
    EXPECT_EQ(made.appKey, "9f00ba12");
    EXPECT_EQ(made.adUnits, (std::vector<std::string>{"rewardedvideo", "offerwall"}));
    EXPECT_EQ(made.age, 12);
    EXPECT_EQ(made.validations, 1);
    EXPECT_FALSE(game.log().ContainsPart("9f00ba12"));
    EXPECT_FALSE(game.log().ContainsPart(settings.adAppKeyAndroid));
}

TEST_F(AdsTest, WithAdUseOffNothingIsInitialisedOrShownAndNoVideoIsReady) {
    network = std::make_shared<engine::ScriptedAdNetwork>();
    engine::Services::Install<engine::IAdNetwork>(network);
    if (adsObject) engine::Destroy(adsObject);
    game.Step();
    engine::SceneObject* object = game.Create("Ads");
    object->SetActive(false);  // as the scene's data sets the field before the component wakes
    auto* off = object->AddComponent<OrvoAds>();
    off->usingAdNetwork = false;
    object->SetActive(true);
    game.Step();
    EXPECT_TRUE(network->Made().appKey.empty());
    EXPECT_FALSE(off->isAdReady());
    // The two questions part here: isAdReady heeds the switch, while IsRewardedVideoReady still
    // answers yes. Code that must respect switched-off ads has to ask the first.
    EXPECT_TRUE(off->IsRewardedVideoReady());
    // The callback fails the test if it ever runs, so a reward paid without a video would show as
    // well.
    off->ShowRewardedVideo(e_TypeOfReward::give50Coins, [] { ADD_FAILURE(); });
    EXPECT_EQ(network->Made().videosShown, 0);
}

struct EndRuleCase {
    const char* name;
    std::vector<K> events;
    int paidAtEvent;  // 1-based event after which the callback has run; 0 = never
};

class EndRule : public AdsTest, public ::testing::WithParamInterface<EndRuleCase> {};

// Raises the events one by one and checks the count after each, which catches a payment that comes
// too early as well as one that comes twice. With paidAtEvent 2 the count reads 0 after the first
// event and 1 from the second on; with 0 it stays at 0.
TEST_P(EndRule, TheCallbackRunsOnceAtTheSecondKindOfEvent) {
    int paid = 0;
    ads->ShowRewardedVideo(e_TypeOfReward::give50Coins, [&] { ++paid; });
    ASSERT_EQ(network->Made().videosShown, 1);
    const auto& events = GetParam().events;
    for (std::size_t i = 0; i < events.size(); ++i) {
        network->Raise({.kind = events[i], .text = "DefaultRewardedVideo"});
        const bool due = GetParam().paidAtEvent != 0 && static_cast<int>(i) + 1 >= GetParam().paidAtEvent;
        EXPECT_EQ(paid, due ? 1 : 0) << "after event " << i + 1;
    }
    EXPECT_EQ(ads->RequestedReward(), e_TypeOfReward::give50Coins);
}

// Ended and closed count as the same kind, the end of the video, and rewarded is the other. Ended
// and closed together therefore pay nothing until the reward comes third, while rewarded and ended
// already pay at event 2 and the closing after them adds nothing. A repeated reward does not
// replace the missing end, and one after the payment does not pay again.
INSTANTIATE_TEST_SUITE_P(
    Orders, EndRule,
    ::testing::Values(EndRuleCase{"RewardedClosed", {K::VideoRewarded, K::VideoClosed}, 2},
                      EndRuleCase{"ClosedRewarded", {K::VideoClosed, K::VideoRewarded}, 2},
                      EndRuleCase{"EndedClosedRewarded", {K::VideoEnded, K::VideoClosed, K::VideoRewarded}, 3},
                      EndRuleCase{"RewardedEndedClosed", {K::VideoRewarded, K::VideoEnded, K::VideoClosed}, 2},
                      EndRuleCase{"ClosedAlone", {K::VideoClosed}, 0},
                      EndRuleCase{"Failed", {K::VideoShowFailed}, 0},
                      EndRuleCase{"DuplicatedRewards", {K::VideoRewarded, K::VideoRewarded, K::VideoClosed, K::VideoRewarded}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// Each round shows one video that must not pay and one that must. Both callbacks raise the same
// counter, so an end or a callback left over from the first would push it above 2. Four videos
// shown means that the failed ones did not block the next request.
TEST_F(AdsTest, AVideoClosedEarlyOrFailedLeavesTheNextOneToPayNormally) {
    int paid = 0;
    for (K first : {K::VideoClosed, K::VideoShowFailed}) {
        ads->ShowRewardedVideo(e_TypeOfReward::getCatBack, [&] { ++paid; });
        network->Raise({.kind = first});
        ads->ShowRewardedVideo(e_TypeOfReward::getCatBack, [&] { ++paid; });
        network->Raise({.kind = K::VideoRewarded});
        network->Raise({.kind = K::VideoClosed});
    }
    EXPECT_EQ(paid, 2);
    EXPECT_EQ(network->Made().videosShown, 4);
}

TEST_F(AdsTest, ARequestDuringPlaybackStartsNoVideoAndTheNewerCallbackRunsOnce) {
    std::vector<std::string> paid;
    ads->ShowRewardedVideo(e_TypeOfReward::give50Coins, [&] { paid.push_back("first"); });
    // The second request starts nothing but replaces both the callback and the reward type, so the
    // video already playing pays for the newer request.
    ads->ShowRewardedVideo(e_TypeOfReward::premiumChest, [&] { paid.push_back("second"); });
    EXPECT_EQ(network->Made().videosShown, 1);
    network->Raise({.kind = K::VideoRewarded});
    network->Raise({.kind = K::VideoClosed});
    EXPECT_EQ(paid, std::vector<std::string>{"second"});
    EXPECT_EQ(ads->RequestedReward(), e_TypeOfReward::premiumChest);
}

TEST_F(AdsTest, NoVideoAvailableOrStrayEventsPayNothing) {
    network->SetVideoAvailable(false);
    EXPECT_FALSE(ads->isAdReady());
    int paid = 0;
    ads->ShowRewardedVideo(e_TypeOfReward::give50Coins, [&] { ++paid; });
    EXPECT_EQ(network->Made().videosShown, 0);
    // Events of no video on show (late, duplicated) never pay the stored callback.
    network->Raise({.kind = K::VideoRewarded});
    // This is the same pair of events that pays when a video is on show, so only the missing video
    // holds the payment back.
    network->Raise({.kind = K::VideoClosed});
    EXPECT_EQ(paid, 0);
}

TEST_F(AdsTest, TheScreenTurnsBackToPortraitOnlyWhileNoVideoPlays) {
    auto screen = std::make_shared<engine::ScreenOrientation>();
    engine::Services::Install<engine::ScreenOrientation>(screen);
    screen->Set(engine::Orientation::LandscapeLeft);
    game.Step();
    EXPECT_EQ(screen->Get(), engine::Orientation::Portrait);
    // An empty callback is allowed. No end event follows, so the video still counts as playing and
    // the landscape turn must be left alone, as some videos are shown sideways.
    ads->ShowRewardedVideo(e_TypeOfReward::give50Coins, {});
    screen->Set(engine::Orientation::LandscapeLeft);
    game.Step();
    EXPECT_EQ(screen->Get(), engine::Orientation::LandscapeLeft);
}

TEST_F(AdsTest, PausingAndResumingReachTheNetwork) {
    game.world().Pause(true);
    game.world().Pause(false);
    EXPECT_EQ(network->Made().pauses, (std::vector<bool>{true, false}));
}

// Offerwall.

engine::AdEvent Credited(std::string credits, std::string total = "40") {
    // Credits arrive as text, just as the network reports them. The default total of 40 differs
    // from each amount credited in these tests, so paying from the wrong field would be noticed.
    return {.kind = K::OfferwallCredited, .credits = {{"credits", std::move(credits)}, {"totalCredits", std::move(total)}}};
}

struct SplitCase {
    int credits;
    std::vector<int> gemSteps;
};

class OfferwallSplit : public AdsTest, public ::testing::WithParamInterface<SplitCase> {};

// Follows one visit from opening to payment. The accepted report closes the visit, setting
// offerwallView from 1 back to 0, and saves the amount before the button is pressed. Up to five
// credits go out as one gem per icon; beyond that the fifth icon carries the rest, so 12 is paid
// as 1, 1, 1, 1 and 12 - 4 = 8.
TEST_P(OfferwallSplit, PaysEveryCreditAsAGemOverAtMostFiveIcons) {
    ads->OnClickOfferWall();
    EXPECT_EQ(network->Made().offerwallPlacements, std::vector<std::string>{"DefaultOfferWall"});
    EXPECT_EQ(game.store().GetInt("offerwallView"), 1);
    network->Raise(Credited(std::to_string(GetParam().credits)));
    ASSERT_TRUE(panel->activeSelf());
    EXPECT_EQ(game.store().GetInt("offerwallView"), 0);
    EXPECT_EQ(game.store().GetInt("totalGemsRewarded"), GetParam().credits);
    // Taken right before the button, so the steps compared below hold nothing but the icons'
    // payments.
    const int before = Inventory::GetGemCount();
    gemBalances.clear();
    ads->GiveGemsReward();
    game.StepSeconds(1);
    EXPECT_EQ(Steps(gemBalances, before), GetParam().gemSteps);
    EXPECT_FALSE(panel->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Credits, OfferwallSplit,
                         ::testing::Values(SplitCase{3, {1, 1, 1}}, SplitCase{4, {1, 1, 1, 1}},
                                           SplitCase{5, {1, 1, 1, 1, 1}}, SplitCase{12, {1, 1, 1, 1, 8}}));

TEST_F(AdsTest, ReportsOutsideAnOpenVisitOrWithoutWholeCreditsAreIgnored) {
    struct Case {
        const char* what;
        bool opened;
        AdEvent report;
        const char* warning;
    };
    const std::vector<Case> cases{
        {"no visit", false, Credited("7"), nullptr},
        {"zero", true, Credited("0"), nullptr},
        {"missing", true, {.kind = K::OfferwallCredited, .credits = {{"totalCredits", "9"}}},
         "OrvoAds: an offerwall report came without credits; it counts as 0"},
        {"a fraction", true, Credited("2.5"), "OrvoAds: offerwall credits \"2.5\" are not a whole number; they count as 0"},
        {"text", true, Credited("lots"), "OrvoAds: offerwall credits \"lots\" are not a whole number; they count as 0"},
    };
    game.store().SetInt("totalGemsRewarded", 2);  // an earlier visit's, long paid
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Closes whatever visit the case before left open, so that only the opened flag decides
        // whether this report falls within one.
        game.store().SetInt("offerwallView", 0);
        if (c.opened) ads->OnClickOfferWall();
        network->Raise(c.report);
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_EQ(game.store().GetInt("totalGemsRewarded"), 2);
        if (c.warning) {
            EXPECT_TRUE(game.log().Contains(c.warning));
        }
    }
    // The last report counted as 0, and that is what this reads, although the store still holds
    // the 2 of the earlier visit. Those 2 gems must not be paid a second time by the button.
    EXPECT_EQ(ads->TotalGemsRewarded(), 0);
    ads->GiveGemsReward();  // the panel's button with nothing accepted
    game.StepSeconds(1);
    EXPECT_TRUE(gemBalances.empty());
}

TEST_F(AdsTest, ASecondReportBeforeThePanelsButtonIsIgnoredAndTheButtonPaysOnce) {
    ads->OnClickOfferWall();
    network->Raise(Credited("3"));
    network->Raise(Credited("9"));
    // The total follows the latest report even when that report is not accepted, so it reads 9.
    // The payment uses the 3 that were saved with the first report, and the second press finds
    // nothing left to pay.
    EXPECT_EQ(ads->TotalGemsRewarded(), 9);
    const int before = Inventory::GetGemCount();
    ads->GiveGemsReward();
    ads->GiveGemsReward();
    game.StepSeconds(1);
    EXPECT_EQ(Inventory::GetGemCount() - before, 3);
}

TEST_F(AdsTest, AcceptedCreditsSurviveAQuitBeforeThePanelsButton) {
    ads->OnClickOfferWall();
    network->Raise(Credited("6"));
    ASSERT_TRUE(panel->activeSelf());
    // StartAds builds a new gateway and a new, hidden panel while the store lives on. The panel
    // can therefore be open only because the gateway found the unpaid credits on waking. After the
    // payment the same restart leaves it closed.
    StartAds();  // the game was left with the panel open
    EXPECT_TRUE(panel->activeSelf());
    const int before = Inventory::GetGemCount();
    ads->GiveGemsReward();
    game.StepSeconds(1);
    EXPECT_EQ(Inventory::GetGemCount() - before, 6);
    StartAds();
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(AdsTest, HandEditedOfferwallValuesReadAsTheirDefaultsWithAWarning) {
    struct Case {
        const char* what;
        void (*edit)(engine::PrefStore&);
        const char* warning;
    };
    const std::vector<Case> cases{
        {"a text visit", [](auto& s) { s.SetString("offerwallView", "1"); },
         "OrvoAds: \"offerwallView\" holds no whole number; it reads 0"},
        {"an impossible visit", [](auto& s) { s.SetInt("offerwallView", 7); },
         "OrvoAds: \"offerwallView\" holds 7; it reads 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.edit(game.store());
        // Four valid credits would be accepted in an open visit, so the closed panel shows that
        // the edited value was read as no visit. The text is refused although it spells 1, and so
        // is the number 7.
        network->Raise(Credited("4"));
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_TRUE(game.log().Contains(c.warning));
    }
    // A negative amount with its pending mark pays nothing.
    game.store().SetInt("totalGemsRewarded", -30);
    // With the mark set, the amount counts as accepted and unpaid and is really read, so it is the
    // negative value itself that turns the payment into nothing.
    game.store().SetInt(OrvoAds::OfferwallPendingKey, 1);
    ads->GiveGemsReward();
    game.StepSeconds(1);
    EXPECT_TRUE(gemBalances.empty());
    EXPECT_TRUE(game.log().Contains("OrvoAds: \"totalGemsRewarded\" holds -30; it reads 0"));
}

// Both reports lead to a request, the one of an unavailable offerwall too, hence 2.
TEST_F(AdsTest, TheAvailabilityOfTheOfferwallAsksForItsUnreportedCredits) {
    network->Raise({.kind = K::OfferwallAvailable, .available = false});
    network->Raise({.kind = K::OfferwallAvailable, .available = true});
    EXPECT_EQ(network->Made().creditRequests, 2);
}

}  // namespace
