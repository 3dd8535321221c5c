/*
 * Checks the ad networks that stand in for a real one: LocalAdNetwork, which plays a timed video
 * through a presenter, and ScriptedAdNetwork, which raises whatever events a test lists. EventLog
 * connects to a network's events and turns them into strings, so that order can be compared as a
 * plain list. Calls such as ShowRewardedVideo only queue their events; they come out during
 * Update, so a test shows, updates and then takes the log. Time passes only through the seconds
 * given to Update.
 */
#include <gtest/gtest.h>

#include "engine/platform/HeadlessAdPresenter.h"
#include "engine/platform/LocalAdNetwork.h"
#include "engine/platform/ScriptedAdNetwork.h"

using namespace engine;

namespace {

// The presenter a later drawing layer replaces: remembers what it was asked to show.
class RecordingPresenter final : public AdPresenter {
public:
    void ShowVideo(float secondsLeft) override { countdown.push_back(secondsLeft); }
    void ShowOfferwall() override { offerwallShown = true; }
    void Hide() override { ++hides; }
    // Plays the part of the user pressing the close button, by calling the callback held in the
    // AdPresenter base.
    void PressClose() { closePressed(); }

    std::vector<float> countdown;
    bool offerwallShown = false;
    int hides = 0;
};

// Every event of a network, by name, in the order raised.
class EventLog {
public:
    // The handlers capture this log's address, so a log must stay where it was built for as long
    // as it is connected.
    explicit EventLog(IAdNetwork& network) {
        auto note = [this](std::string name) { return [this, name] { names.push_back(name); }; };
        connections.push_back(network.RewardedVideoAvailabilityChanged.Connect(
            [this](bool on) { names.push_back(on ? "available" : "unavailable"); }));
        connections.push_back(network.RewardedVideoOpened.Connect(note("opened")));
        connections.push_back(network.RewardedVideoStarted.Connect(note("started")));
        connections.push_back(network.RewardedVideoRewarded.Connect(
            [this](std::string placement) { names.push_back("rewarded " + placement); }));
        connections.push_back(network.RewardedVideoEnded.Connect(note("ended")));
        connections.push_back(network.RewardedVideoClosed.Connect(note("closed")));
        connections.push_back(network.RewardedVideoShowFailed.Connect(
            [this](std::string error) { names.push_back("failed: " + error); }));
        connections.push_back(network.OfferwallAvailable.Connect(
            [this](bool on) { names.push_back(on ? "offerwall available" : "offerwall unavailable"); }));
        connections.push_back(network.OfferwallOpened.Connect(note("offerwall opened")));
        connections.push_back(network.OfferwallClosed.Connect(note("offerwall closed")));
        connections.push_back(network.OfferwallShowFailed.Connect(
            [this](std::string error) { names.push_back("offerwall failed: " + error); }));
        connections.push_back(network.OfferwallCredited.Connect([this](AdCredits credits) {
            names.push_back("credited " + credits["credits"] + " of " + credits["totalCredits"]);
        }));
    }
    // Hands over the events and starts an empty list, so each check covers only what was raised
    // since the last one.
    std::vector<std::string> Take() { return std::exchange(names, {}); }

private:
    std::vector<std::string> names;
    // Kept for the whole life of the log, and declared after `names` so that the connections go
    // first when the log is destroyed.
    std::vector<Connection> connections;
};

class LocalAdNetworkTest : public ::testing::Test {
protected:
    // Init leaves availability events waiting. The update with zero seconds raises them without
    // moving any clock, and Take drops them, so tests begin with an empty log and a video of three
    // seconds.
    LocalAdNetworkTest() {
        network.SetClientSideCallbacks(true);
        network.Init("2d7c0b13", {"rewardedvideo", "offerwall"});
        network.SetVideoSeconds(3.f);
        network.Update(0.f);
        events.Take();
    }
    void Frames(int count, float seconds) {
        for (int i = 0; i < count; ++i) network.Update(seconds);
    }

    // Shared with the network, so a test can press close and read what was shown. The order of
    // these three members matters: the network needs the presenter, and the log needs the network.
    std::shared_ptr<RecordingPresenter> presenter = std::make_shared<RecordingPresenter>();
    LocalAdNetwork network{presenter};
    EventLog events{network};
};

}  // namespace

TEST_F(LocalAdNetworkTest, AVideoReportsItsEventsInTheOrderOfItsNetworkAndNoRewardWhenClosedEarly) {
    const std::string reward = std::string("rewarded ") + LocalAdNetwork::RewardPlacement;
    // One way of playing a video, with the events it must raise. The timing moves the reward to
    // before `ended`, between `ended` and `closed`, or after `closed`; closing early leaves out
    // both `ended` and the reward.
    struct Case {
        RewardTiming timing;
        bool watchedToTheEnd;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {RewardTiming::AtVideoEnd, true, {"opened", "started", reward, "ended", "closed"}},
        {RewardTiming::BeforeClose, true, {"opened", "started", "ended", reward, "closed"}},
        {RewardTiming::AfterClose, true, {"opened", "started", "ended", "closed", reward}},
        {RewardTiming::AtVideoEnd, false, {"opened", "started", "closed"}},
        {RewardTiming::BeforeClose, false, {"opened", "started", "closed"}},
        {RewardTiming::AfterClose, false, {"opened", "started", "closed"}},
    };
    for (const Case& c : cases) {
        // The trace is one number per case: the timing's value times two, plus one when the video
        // was watched to the end.
        SCOPED_TRACE(static_cast<int>(c.timing) * 2 + c.watchedToTheEnd);
        network.SetRewardTiming(c.timing);
        network.ShowRewardedVideo();
        EXPECT_TRUE(events.Take().empty()) << "events raised outside Update";
        // Four updates of a second run past the video's three; two leave one second to go, so the
        // close comes too early for a reward.
        Frames(c.watchedToTheEnd ? 4 : 2, 1.f);
        presenter->PressClose();
        Frames(1, 0.016f);
        EXPECT_EQ(events.Take(), c.events);
    }
    // One hide for each of the six cases, since the same network and presenter serve the whole
    // loop.
    EXPECT_EQ(presenter->hides, 6);
}

TEST_F(LocalAdNetworkTest, TheCountdownShowsAndStandsStillWhileTheGameIsPaused) {
    network.ShowRewardedVideo();
    Frames(1, 1.f);
    network.OnPause(true);
    Frames(3, 1.f);
    network.OnPause(false);
    Frames(3, 1.f);
    // The first 3 is the full length before any time has passed, and the first update brings it to
    // 2. The three paused updates repeat 2, then the count runs 1, 0 and stays at 0 instead of
    // going negative. The video remains open there, with no `closed`, because nobody presses
    // close.
    EXPECT_EQ(presenter->countdown, (std::vector<float>{3.f, 2.f, 2.f, 2.f, 2.f, 1.f, 0.f, 0.f}));
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"opened", "started", "ended"}));
}

TEST_F(LocalAdNetworkTest, AVideoThatCannotShowReportsWhy) {
    network.ShowRewardedVideo();
    // The second call comes while the first video is up. It is answered with a failure, and the
    // first one still reports its own events.
    network.ShowRewardedVideo();
    Frames(1, 0.f);
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"opened", "started", "failed: an ad is already showing"}));
    presenter->PressClose();
    Frames(1, 0.f);
    // Drops the events of the closing, which are not the subject here.
    events.Take();

    network.SetVideoAvailable(false);
    EXPECT_FALSE(network.IsRewardedVideoAvailable());
    network.ShowRewardedVideo();
    Frames(1, 0.f);
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"unavailable", "failed: no rewarded video is available"}));

    // A network without Init still answers a show with a failure event, so a caller waiting for
    // the outcome is not left hanging.
    LocalAdNetwork uninitialised(std::make_shared<RecordingPresenter>());
    EventLog uninitialisedEvents(uninitialised);
    EXPECT_FALSE(uninitialised.IsRewardedVideoAvailable());
    uninitialised.ShowRewardedVideo();
    uninitialised.Update(0.f);
    EXPECT_EQ(uninitialisedEvents.Take(),
              (std::vector<std::string>{"failed: the network is not initialised for rewarded videos"}));
}

TEST_F(LocalAdNetworkTest, TheOfferwallReportsItsCreditsOnceWithTheRunningTotal) {
    network.ShowOfferwall("DefaultOfferWall");
    // The presenter is told at once, without an Update; only the events wait for one.
    EXPECT_TRUE(presenter->offerwallShown);
    // Credits earned while the offerwall is open are reported after it closes, with no call to
    // GetOfferwallCredits.
    network.EarnOfferwallCredits(3);
    presenter->PressClose();
    Frames(1, 0.f);
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"offerwall opened", "offerwall closed", "credited 3 of 3"}));

    network.GetOfferwallCredits();
    Frames(1, 0.f);
    EXPECT_TRUE(events.Take().empty()) << "credits reported twice";

    // Only the 2 new credits are reported, next to the total of 3 + 2 = 5. With the offerwall
    // closed, asking for them is what brings the report.
    network.EarnOfferwallCredits(2);
    network.GetOfferwallCredits();
    Frames(1, 0.f);
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"credited 2 of 5"}));
}

TEST(LocalAdNetwork, HeadlessAVideoPlaysToItsEndAndTheOfferwallClosesAtOnce) {
    LocalAdNetwork network(std::make_shared<HeadlessAdPresenter>());
    EventLog events(network);
    network.Init("2d7c0b13", {"rewardedvideo", "offerwall"});
    network.SetVideoSeconds(1.f);
    network.SetRewardTiming(RewardTiming::AfterClose);
    network.ShowRewardedVideo();
    // Four updates of half a second make two seconds, enough for the one-second video to end,
    // close and give its reward. Nothing here presses close, unlike in the tests with
    // RecordingPresenter.
    for (int frame = 0; frame < 4; ++frame) network.Update(0.5f);
    network.ShowOfferwall("DefaultOfferWall");
    network.Update(0.f);
    network.Update(0.f);
    const std::string reward = std::string("rewarded ") + LocalAdNetwork::RewardPlacement;
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"available", "offerwall available", "opened", "started",
                                                       "ended", "closed", reward, "offerwall opened",
                                                       "offerwall closed"}));
}

TEST(ScriptedAdNetwork, RaisesTheScriptedOrderAtTheUpdateAfterTheShowAndRecordsTheCalls) {
    ScriptedAdNetwork network;
    EventLog events(network);
    network.Init("c41b7e90", {"rewardedvideo", "offerwall"});
    network.SetAge(12);
    // Closed before ended is an order LocalAdNetwork does not produce in the cases above; the
    // script plays it exactly as listed. Setting a script raises nothing by itself, which the
    // first update shows.
    network.ScriptNextVideo({{AdEventKind::VideoClosed}, {AdEventKind::VideoEnded}, {AdEventKind::VideoRewarded, "p"}});
    network.Update(0.f);
    EXPECT_TRUE(events.Take().empty());
    network.ShowRewardedVideo();
    network.Update(0.f);
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"closed", "ended", "rewarded p"}));
    // No script is left for this show, so no event follows, but the call is still counted.
    network.ShowRewardedVideo();
    network.Update(0.f);
    EXPECT_TRUE(events.Take().empty()) << "a script plays for one video only";
    EXPECT_EQ(network.Made().videosShown, 2);
    EXPECT_EQ(network.Made().appKey, "c41b7e90");
    EXPECT_EQ(network.Made().age, 12);
}
