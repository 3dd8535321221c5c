/*
 * Follows the daily reward from the tap to the stored gems. The fixture builds a slot, seven tiles
 * and a countdown under a hidden store window, and the trusted clock decides which day it is. A
 * tap pays, moves the streak in "TotalDailyRewards" on and redraws the tiles. Two tests call
 * DailyRewardWeek without any interface, for damaged stores and for the claim's transaction. The
 * last one checks that the same slot component can also sell for coins.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/save/DateEvents.h"
#include "core/shop/DailyRewardDay.h"
#include "core/shop/DailyRewardWeek.h"
#include "core/shop/SellSlot.h"
#include "core/wallet/Inventory.h"
#include "core/widgets/UITimer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/Harness.h"

namespace {

const engine::Color kGreen{0, 1, 0, 1}, kPurple{1, 0, 1, 1}, kDisabled{0.5f, 0.5f, 0.5f, 1};

// Local time on the days from 10 March 2027.
engine::DateTime At(int hour, int day = 0, int minute = 0) {
    // The day is an offset from the 10th, so At(0, 1) is the midnight that ends 10 March and At(0,
    // 1, 1) is one minute later. Large offsets run past the end of the month and rely on FromLocal
    // to carry them over.
    return engine::DateTime::FromLocal({.year = 2027, .month = 3, .day = 10 + day, .hour = hour, .minute = minute});
}

// The store's daily slot with its seven tiles and its countdown, at 10:00 local time.
class DailyReward : public ::testing::Test {
protected:
    // The clock is set before anything is built, so the slot's first drawing already falls on 10
    // March.
    void SetUp() override { h.trustedClock().Set(At(10)); }

    static std::shared_ptr<engine::Sprite> Picture(std::string name) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = std::move(name);
        return sprite;
    }

    SellSlot* Make() {
        engine::SceneObject* store = h.Create("Store");
        // The window stays hidden until all references are set. The slot draws itself when
        // enabled, and here that must not happen half wired.
        store->SetActive(false);
        engine::SceneObject* object = h.Create("DailyReward", store);
        object->AddComponent<engine::Button>();
        auto* background = object->AddComponent<engine::Image>();
        slot = object->AddComponent<SellSlot>();
        // Despite its name this field takes the background image, whose colour the tests compare
        // with kDisabled. The pressable engine::Button is looked up on the object instead.
        slot->button = engine::RefTo(background);
        slot->ProductLabel = engine::RefTo(h.Create("Amount", object)->AddComponent<engine::Label>());
        slot->productImage = engine::RefTo(h.Create("Product", object)->AddComponent<engine::Image>());
        slot->singleGem = Picture("one");
        slot->twoGems = Picture("two");
        slot->thirdGems = Picture("three");
        slot->checkMark = Picture("check");
        slot->DisabledBgColor = kDisabled;
        engine::SceneObject* timer = h.Create("NextClaim", object);
        timer->AddComponent<engine::Label>();
        slot->timer = engine::RefTo(timer->AddComponent<UITimer>());
        // Tiles are added in day order, so index 0 is day one, and Tiles() reads the week from
        // left to right.
        for (int day = 0; day < DailyRewardWeek::Days; ++day) {
            engine::SceneObject* tileObject = h.Create("Day" + std::to_string(day), store);
            auto* tile = tileObject->AddComponent<DailyRewardDay>();
            tile->backTop = engine::RefTo(tileObject->AddComponent<engine::Image>());
            tile->mainSprite = engine::RefTo(h.Create("Icon", tileObject)->AddComponent<engine::Image>());
            tile->greenColors = {kGreen, kGreen};
            tile->purpleColors = {kPurple, kPurple};
            slot->allDailyRewards.push_back(engine::RefTo(tile));
        }
        Open();
        return slot;
    }
    void Open() {
        slot->object().parent()->SetActive(true);
        h.Step();
    }
    void Close() {
        slot->object().parent()->SetActive(false);
        h.Step();
    }
    void Tap() {
        // Does not look at interactable first, so a test can tap a slot that is already claimed
        // and see what the slot itself does.
        slot->object().GetComponent<engine::Button>()->onClick();
        h.Step();
    }
    bool Pressable() const { return slot->object().GetComponent<engine::Button>()->interactable; }
    // "c" for a claimed tile, else the reward picture's name.
    std::string Tiles() const {
        std::string drawn;
        for (const auto& tile : slot->allDailyRewards) {
            const auto& picture = tile->mainSprite->sprite;
            // The check mark is recognised as the same sprite object, not by its name. A tile
            // without a picture gives "?", and each entry ends in a space, hence the trailing
            // space in the expected strings.
            drawn += picture == slot->checkMark ? "c " : (picture ? picture->name : "?") + " ";
        }
        return drawn;
    }
    // Read from the store and not from a label, so it counts what is saved.
    int Gems() { return h.store().GetInt("gems"); }

    test::Harness h;
    SellSlot* slot = nullptr;
};

TEST_F(DailyReward, AFreshStoreShowsDayOneOpenAndTheTapPaysOneGemAtOnce) {
    Make();
    EXPECT_EQ(slot->ProductLabel->text(), "1");
    EXPECT_EQ(slot->productImage->sprite, slot->singleGem);
    // The first week pays 1, 2, 1, 1, 1, 1 and 3 gems.
    EXPECT_EQ(Tiles(), "one two one one one one three ");
    EXPECT_TRUE(Pressable());
    Tap();
    // Paid before any icon lands: quitting mid-flight loses nothing.
    EXPECT_EQ(Gems(), 1);
    EXPECT_EQ(h.store().GetInt("TotalDailyRewards"), 1);
    EXPECT_EQ(Tiles(), "c two one one one one three ");
    EXPECT_EQ(slot->ProductLabel->text(), "2") << "tomorrow's reward";
}

TEST_F(DailyReward, OneClaimALocalCalendarDayLookingClaimedUntilMidnight) {
    Make();
    Tap();
    // The second tap on the same day must add neither a gem nor a day to the streak.
    Tap();
    EXPECT_EQ(Gems(), 1);
    EXPECT_EQ(h.store().GetInt("TotalDailyRewards"), 1);
    EXPECT_FALSE(Pressable());
    EXPECT_EQ(slot->button->color, kDisabled);
    EXPECT_TRUE(slot->timer->object().activeSelf());
    EXPECT_EQ(slot->timer->EndTime, At(0, 1)) << "counts to midnight";

    // Late the same evening, and the device clock moved on by days: still taken.
    h.trustedClock().Set(At(23, 0, 59));
    // Five days in seconds. Were the device clock consulted, the slot would now be open again;
    // only the trusted clock may decide.
    h.deviceClock().Advance(5 * 86400);
    // Reopening forces a redraw, so the claimed look has to come from the stored claim and not
    // from what was left on screen.
    Close();
    Open();
    Tap();
    EXPECT_EQ(Gems(), 1);
    EXPECT_FALSE(Pressable());

    // Just past midnight the countdown ends and the slot opens again by itself.
    h.trustedClock().Set(At(0, 1, 1));
    // The window is not reopened here: the running countdown itself has to notice that its end has
    // passed.
    h.StepSeconds(1);
    EXPECT_TRUE(Pressable());
    Tap();
    // One gem from the first day plus two for day two.
    EXPECT_EQ(Gems(), 3);
    EXPECT_EQ(h.store().GetInt("TotalDailyRewards"), 2);
}

TEST_F(DailyReward, TheStreakRunsThroughTheRicherFirstWeekIntoTheLaterOnes) {
    struct Claim {
        int paid, totalAfter;
        bool firstWeekAfter;
    };
    // The first week pays 10 gems in all and the later ones 8, six ones and a two. The seventh
    // claim returns the streak to 0 instead of leaving 7, and from then on the first week is over
    // for good.
    const std::vector<Claim> claims{{1, 1, true}, {2, 2, true}, {1, 3, true}, {1, 4, true}, {1, 5, true},
                                    {1, 6, true}, {3, 0, false}, {1, 1, false}, {1, 2, false}, {1, 3, false},
                                    {1, 4, false}, {1, 5, false}, {1, 6, false}, {2, 0, false}};
    Make();
    for (std::size_t day = 0; day < claims.size(); ++day) {
        SCOPED_TRACE("claim " + std::to_string(day + 1));
        // Each claim falls one calendar day after the last, and the window is reopened to draw
        // that day.
        h.trustedClock().Set(At(10, static_cast<int>(day)));
        Close();
        Open();
        // Gems add up over the whole run, so each claim is judged by the difference.
        const int before = Gems();
        Tap();
        EXPECT_EQ(Gems() - before, claims[day].paid);
        EXPECT_EQ(h.store().GetInt("TotalDailyRewards"), claims[day].totalAfter);
        EXPECT_EQ(DailyRewardWeek::FirstWeek(), claims[day].firstWeekAfter);
        // The stored streak is already 0 here, the same as before any claim, so the slot must also
        // use today's claim to show seven check marks instead of a new week.
        if (claims[day].totalAfter == 0) {
            EXPECT_EQ(Tiles(), "c c c c c c c ") << "the finished week shows until tomorrow";
        }
    }
    h.trustedClock().Set(At(10, static_cast<int>(claims.size())));
    Close();
    Open();
    // The day after the fourteenth claim shows a whole unclaimed week at the later, lower rewards.
    EXPECT_EQ(Tiles(), "one one one one one one two ");
}

TEST_F(DailyReward, TheSlotRedrawsOnEnableAndPaysTheDayItClaims) {
    Make();
    Close();
    // The streak counts claims already made, so 6 means that the seventh reward is next.
    h.store().SetInt("TotalDailyRewards", 6);  // day seven of the first week, set while the store was shut
    Open();
    EXPECT_EQ(slot->ProductLabel->text(), "3");
    EXPECT_EQ(slot->productImage->sprite, slot->thirdGems);
    Tap();
    EXPECT_EQ(Gems(), 3);
}

// Works on DailyRewardWeek alone, with a new harness per case, so one edit cannot affect the next.
TEST(DailyRewardWeekStore, AHandEditedStoreNeverCrashesNorLocksForMoreThanADay) {
    struct Case {
        const char* what;
        std::function<void(engine::MemoryPrefStore&)> edit;
        bool claimable;
        const char* warning;
    };
    const std::vector<Case> cases{
        {"a streak past the week", [](auto& s) { s.SetInt("TotalDailyRewards", 9); }, true, "TotalDailyRewards"},
        {"a negative streak", [](auto& s) { s.SetInt("TotalDailyRewards", -2); }, true, "TotalDailyRewards"},
        {"a streak as text", [](auto& s) { s.SetString("TotalDailyRewards", "3"); }, true, "TotalDailyRewards"},
        {"a claim dated next year", [](auto&) { DateEvents::UpdateDatePair(DailyRewardWeek::ClaimDayKey, At(10, 365)); },
         false, "dated after now"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Harness fresh;
        fresh.trustedClock().Set(At(10));
        c.edit(fresh.store());
        // A streak outside the week or of the wrong type reads as day 0. The case with the future
        // date stores no streak and gives 0 as well.
        EXPECT_EQ(DailyRewardWeek::DailyDay(), 0);
        // A claim dated in the future counts as made today, which denies a claim now. That is the
        // only case here that is not claimable.
        EXPECT_EQ(DailyRewardWeek::ClaimedToday(At(10)), !c.claimable);
        EXPECT_TRUE(fresh.log().ContainsPart(c.warning));
        // Whatever was stored, tomorrow's claim is open.
        EXPECT_TRUE(DailyRewardWeek::Claim(At(10, 1), 1, 0));
        // The claim starts from the repaired 0 and leaves 1. For the future date this also shows
        // that the block ends the next day and not in a year.
        EXPECT_EQ(fresh.store().GetInt("TotalDailyRewards"), 1);
    }
}

TEST_F(DailyReward, AClaimIsOneTransactionOfTheStreakTheDayAndTheGems) {
    // With 6 claims made, the next one ends the week, so a single claim changes the streak, the
    // first-week mark, the day and the gems.
    h.store().SetInt("TotalDailyRewards", 6);
    // Stays -1 if the listener never runs, so the 1 expected below proves both that it ran and
    // that a transaction was open.
    int gemsSeen = -1;
    // What a listener reads while the gems arrive: the claim already stands in full around it.
    const auto seen = Inventory::GemCountChanged.Connect([&](int) { gemsSeen = h.store().InTransaction(); });
    ASSERT_TRUE(DailyRewardWeek::Claim(At(10), 3, 0));
    EXPECT_EQ(gemsSeen, 1) << "the gems are paid inside the claim's transaction";
    EXPECT_EQ(h.store().GetInt("TotalDailyRewards"), 0);
    // The mark is set by the claim that completes the first week; the richer rewards stop with it.
    EXPECT_EQ(h.store().GetInt("FirstWeekReward"), 1);
    EXPECT_EQ(DateEvents::GetDate(DailyRewardWeek::ClaimDayKey), At(10));
    EXPECT_EQ(Gems(), 3);
}

}  // namespace

namespace {

TEST(PaidSlot, AGemForCoinsPaysOnlyWhenTheWalletCoversThePrice) {
    test::Harness h;
    engine::SceneObject* object = h.Create("GemForCoins");
    // The two currency types are set while the object is inactive, so the slot is already a paid
    // one when it is first enabled.
    object->SetActive(false);
    object->AddComponent<engine::Button>();
    auto* slot = object->AddComponent<SellSlot>();
    slot->productType = eCurrencyType::gem;
    slot->costType = eCurrencyType::coin;
    object->SetActive(true);
    h.Step();
    // The test never sets a price; the slot brings this one itself.
    EXPECT_EQ(slot->costValue, 100);
    // One coin short of the price. The refused purchase must leave both counts untouched, with no
    // coins taken.
    Inventory::AddCoins(99);
    slot->OnTap();
    EXPECT_EQ(Inventory::GetCoinCount(), 99);
    EXPECT_EQ(Inventory::GetGemCount(), 0);
    // Exactly 100 coins are enough, so a purchase may empty the wallet to 0.
    Inventory::AddCoins(1);
    slot->OnTap();
    EXPECT_EQ(Inventory::GetCoinCount(), 0);
    EXPECT_EQ(Inventory::GetGemCount(), 1);
    EXPECT_EQ(h.store().GetInt("gems"), 1);
    EXPECT_FALSE(h.store().HasKey("TotalDailyRewards")) << "a paid slot is no daily reward";
}

}  // namespace
