// The gem dog's two chests: what each pays and how, the video in front of the premium one, and
// that a day's reward is never paid twice.
#include <string>
#include <vector>

#include "GameWithVisitors.h"
#include "engine/platform/IAdNetwork.h"
#include "engine/platform/Input.h"
#include "engine/store/PrefStore.h"
#include "engine/ui/NonDrawingGraphic.h"
#include "engine/util/Random.h"
#include "pets/RozIzaManager.h"
#include "pets/RozIzaNotification.h"
#include "pets/RozIzaUI.h"

namespace {

using engine::AdEvent;
using engine::AdEventKind;

// Each test begins with the reward window open and nothing taken. Tests reach the chests in two
// ways: Tap goes through the event system and needs a chest that can be hit, while ui() calls the
// component directly and so works even while the window is hidden.
class GemDogChests : public GameWithVisitors {
protected:
    // The gem count is read last, so that GemsPaid measures just what the test itself brings in.
    void SetUp() override {
        Start(3);
        ASSERT_TRUE(Tap("RozIza"));
        ASSERT_TRUE(Window()->activeSelf());
        gemsBefore = Inventory::GetGemCount();
    }
    engine::SceneObject* Window() { return Find("MainCanvas/RozIzaWindow"); }
    RozIzaUI& ui() { return *Window()->GetComponent<RozIzaUI>(); }
    // This holds for exactly 1, the value a chest writes. The window itself is stricter and treats
    // other stored values as taken too, as the last test here shows.
    bool Taken() { return game.store().GetInt(RozIzaUI::DailyRewardKey) == 1; }
    int GemsPaid() { return Inventory::GetGemCount() - gemsBefore; }
    // The journal is searched from its start and by part of the clip's name, so a match may come
    // from any earlier moment of the test.
    bool Played(const std::string& clip) {
        for (const auto& entry : game.audio().journal()) {
            if (entry.kind == engine::RecordingAudioBackend::Entry::Kind::Play && entry.clip.find(clip) != std::string::npos)
                return true;
        }
        return false;
    }
    int gemsBefore = 0;
};

// The payments are compared as a list, which proves the split as well as the sum: 137 coins must
// arrive as 1, 1, 1, 1 and 133.
TEST_F(GemDogChests, TheNormalChestPaysItsCoinsAsFourSingleIconsAndTheRest) {
    struct Case {
        int coins, gemRoll, gems;
    };
    // Gem rolls 0 and 1 both pay one gem and roll 2 pays none. The three cases cover each of these
    // rolls.
    for (const Case& c : {Case{137, 1, 1}, Case{100, 0, 1}, Case{149, 2, 0}}) {
        SCOPED_TRACE(c.coins);
        // The case before left the flag at 1, and with it still set this chest would pay nothing.
        game.store().SetInt(RozIzaUI::DailyRewardKey, 0);
        coinPayments.clear();
        gemsBefore = Inventory::GetGemCount();
        // The draws take the scripted values in order, the coins first and the gem roll second.
        // Swapping the draws in the chest would break this test.
        engine::Random::Script({c.coins, c.gemRoll});
        ui().GetNormalChest();
        game.StepSeconds(3);
        EXPECT_EQ(coinPayments, (std::vector<int>{1, 1, 1, 1, c.coins - 4}));
        EXPECT_EQ(GemsPaid(), c.gems);
        EXPECT_TRUE(Taken());
    }
}

// The single frame stepped by Tap is enough to hide the window, so it goes before its coins have
// arrived. The marker and the notified key must be gone as well, or the dog would go on calling
// for a reward already taken.
TEST_F(GemDogChests, ATakenChestHidesTheWindowOutsideTheStackAndTheBackKeyGoesToWhatIsOnTop) {
    ASSERT_TRUE(Tap("MainCanvas/RozIzaWindow/NormalChest"));
    EXPECT_FALSE(Window()->activeSelf());
    game.StepSeconds(3);  // the icons arrive
    EXPECT_FALSE(game.store().HasKey(RozIzaNotification::NotifiedKey));
    EXPECT_FALSE(Find("MainCanvas/RozIzaWindow/Marker")->activeSelf());
    EXPECT_FALSE(PopUpManager::instance->backRaycaster->raycastTarget) << "no open pop-up holds taps back";

    // Nothing is open any more: the back key asks whether to quit.
    engine::Input::InjectKey(engine::KeyCode::Escape, true);
    // Press and release are both injected before the one step, which makes a single complete key
    // press.
    engine::Input::InjectKey(engine::KeyCode::Escape, false);
    game.Step();
    EXPECT_TRUE(Find("MainCanvas/ExitPopUp")->activeSelf());
    EXPECT_FALSE(Window()->activeSelf());
}

TEST_F(GemDogChests, OpeningAfterAChestShowsTheStampAndEveryChestStaysShut) {
    EXPECT_FALSE(Find("MainCanvas/RozIzaWindow/Stamp")->activeSelf());
    EXPECT_TRUE(Played("BFD_regalo_abierto"));
    ui().GetNormalChest();
    game.StepSeconds(3);
    // Read after the icons have landed. An earlier reading would miss coins still on their way and
    // make the later comparison fail.
    const int paid = CoinsPaid();

    ASSERT_TRUE(Tap("RozIza"));
    EXPECT_TRUE(Find("MainCanvas/RozIzaWindow/Stamp")->activeSelf());
    EXPECT_TRUE(Played("Pop_Open"));
    // A video that would reward is put ready, so a premium chest that failed to refuse would show
    // up both in the coins and in the count of videos shown.
    ads->ScriptNextVideo({{AdEventKind::VideoRewarded, "rewardedVideo"}, {AdEventKind::VideoClosed}});
    // Both taps must hit. The chests still receive them, and it is their handling that refuses to
    // pay.
    ASSERT_TRUE(Tap("MainCanvas/RozIzaWindow/NormalChest"));
    ASSERT_TRUE(Tap("MainCanvas/RozIzaWindow/PremiumChest"));
    game.StepSeconds(3);
    EXPECT_EQ(CoinsPaid(), paid);
    EXPECT_EQ(ads->Made().videosShown, 0);
}

TEST_F(GemDogChests, ThePremiumChestPaysOnlyOnceTheVideoWasRewardedAndClosed) {
    struct Case {
        const char* name;
        std::vector<AdEvent> video;
        bool pays;
    };
    // The reward and the closing may come in either order, and the chest pays once both are there.
    // A closing alone or a failed show leaves the day's reward untaken.
    const std::vector<Case> cases{
        {"rewarded, then closed", {{AdEventKind::VideoRewarded, "rewardedVideo"}, {AdEventKind::VideoClosed}}, true},
        {"closed, then rewarded", {{AdEventKind::VideoClosed}, {AdEventKind::VideoRewarded, "rewardedVideo"}}, true},
        {"closed early", {{AdEventKind::VideoClosed}}, false},
        {"failed", {{AdEventKind::VideoShowFailed, "no fill"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.store().SetInt(RozIzaUI::DailyRewardKey, 0);
        // A case that paid has hidden the window, so it is shown again for the next one.
        Window()->SetActive(true);
        coinPayments.clear();
        ads->ScriptNextVideo(c.video);
        ui().GetPremiumChest();
        EXPECT_FALSE(Taken()) << "nothing changes before the video answers";
        game.StepSeconds(3);
        EXPECT_EQ(Taken(), c.pays);
        if (c.pays) {
            // Four single coins and the rest make five payments. The amount is not scripted here,
            // so the checks below hold it to its range of 200 to 299.
            ASSERT_EQ(coinPayments.size(), 5u);
            EXPECT_GE(CoinsPaid(), 200);
            EXPECT_LE(CoinsPaid(), 299);
            EXPECT_FALSE(Window()->activeSelf());
        } else {
            EXPECT_EQ(CoinsPaid(), 0);
        }
    }
}

TEST_F(GemDogChests, AVideoThatEndsAfterTheDaysRewardWasTakenPaysNothing) {
    // The premium video is still playing when the normal chest is taken.
    ads->ScriptNextVideo({{AdEventKind::VideoRewarded, "rewardedVideo"}, {AdEventKind::VideoClosed}});
    // Asking for the video leaves the flag unset, which is why the normal chest can still be taken
    // next. When the video then answers, it finds the flag set.
    ui().GetPremiumChest();
    ui().GetNormalChest();
    game.StepSeconds(3);
    EXPECT_EQ(coinPayments.size(), 5u) << "the normal chest's icons only";
    // The premium chest pays at least 200, so a sum of at most 149 also rules out that it paid in
    // place of the normal one.
    EXPECT_LE(CoinsPaid(), 149);

    // A callback that comes again pays nothing either.
    game.store().SetInt(RozIzaUI::DailyRewardKey, 0);
    coinPayments.clear();
    // The first call pays and sets the flag, the second finds it set. Two payouts would give ten
    // payments.
    ui().PremiumChestReward();
    ui().PremiumChestReward();
    game.StepSeconds(3);
    EXPECT_EQ(coinPayments.size(), 5u);
}

TEST_F(GemDogChests, AHandEditedTakenFlagOfAnyValueKeepsBothChestsShut) {
    // Two integers other than 0 and 1, and a text where an integer is expected. Each must count as
    // taken, so a test for exactly 1 in the window would fail here.
    for (const char* stored : {"2", "-1", "yes"}) {
        SCOPED_TRACE(stored);
        if (std::string(stored) == "yes") {
            game.store().SetString(RozIzaUI::DailyRewardKey, stored);
        } else {
            game.store().SetInt(RozIzaUI::DailyRewardKey, std::stoi(stored));
        }
        ads->ScriptNextVideo({{AdEventKind::VideoRewarded, "rewardedVideo"}, {AdEventKind::VideoClosed}});
        // All three ways to a payout are tried: the normal chest, the premium chest with a
        // rewarding video, and the reward callback called directly.
        ui().GetNormalChest();
        ui().GetPremiumChest();
        ui().PremiumChestReward();
        game.StepSeconds(3);
        EXPECT_EQ(CoinsPaid(), 0);
        EXPECT_EQ(GemsPaid(), 0);
    }
}

}  // namespace
