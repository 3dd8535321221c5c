/*
 * Checks that the HUD's currency block shows balances and bounces its counters. A real CurrencyUI
 * is wired to three labels, each with a tween of its own, and the tests look at the label text and
 * at whether the tween is playing. Values reach the block in two ways: directly through its update
 * methods, or from the wallet's change events once frames have been stepped. A bounce has to
 * settle before the next check, or the old one would be taken for a new one.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/wallet/CurrencyUI.h"
#include "core/wallet/Inventory.h"
#include "core/widgets/TweenCaller.h"
#include "engine/anim/TweenAnimation.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/util/Log.h"
#include "support/Harness.h"

namespace {

// The values double as indices into `shown`, so their order must match the one in which Make()
// fills it.
enum class Counter { coins, gems, fish };

// The HUD block with the three counters, each a label with a scale bounce of its own.
class Counters : public ::testing::Test {
protected:
    struct Shown {
        engine::Label* label;
        engine::TweenAnimation* bounce;
    };

    // Builds and wires the block without stepping a frame, so a test can fill the store before or
    // look at the untouched labels after.
    void Make() {
        block = h.Create("CurrencyGroup");
        ui = block->AddComponent<CurrencyUI>();
        shown[0] = Wire(ui->coinLabel, ui->coinTween, "Coins");
        shown[1] = Wire(ui->gemLabel, ui->gemTween, "Gems");
        shown[2] = Wire(ui->fishLabel, ui->fishTween, "Fish");
    }
    Shown Wire(engine::Ref<engine::Label>& label, engine::Ref<TweenCaller>& tween, const char* name) {
        engine::SceneObject* amount = h.Create(name, block);
        auto* text = amount->AddComponent<engine::Label>();
        // A placeholder that no balance formats to, so a label that was not updated can be told
        // from one showing 0.
        text->SetText("-");
        auto* bounce = amount->AddComponent<engine::TweenAnimation>();
        bounce->endValue = {1.25f, 1.25f};
        // Short enough that the half second the tests step between checks outlasts it.
        bounce->settings.duration = 0.1f;
        auto* caller = amount->AddComponent<TweenCaller>();
        caller->tweens = {engine::RefTo(bounce)};
        label = engine::RefTo(text);
        tween = engine::RefTo(caller);
        return {text, bounce};
    }
    Shown& Of(Counter counter) { return shown[static_cast<int>(counter)]; }
    void Update(Counter counter, int value) {
        switch (counter) {
            case Counter::coins: return ui->UpdateCoins(value);
            case Counter::gems: return ui->UpdateGems(value);
            case Counter::fish: return ui->UpdateFish(value);
        }
    }

    test::Harness h;
    engine::SceneObject* block = nullptr;
    CurrencyUI* ui = nullptr;
    Shown shown[3]{};
};

TEST_F(Counters, TheFirstUpdateAFrameAfterStartingLoadsAndShowsTheStoredBalances) {
    h.store().SetInt("gold", 1234567);
    h.store().SetInt("gems", 5);
    Make();
    EXPECT_EQ(Of(Counter::coins).label->text(), "-") << "nothing shown before the first frame";
    // The first frame starts the block and the next one runs the update that loads the wallet.
    h.Step(2);
    EXPECT_EQ(Of(Counter::coins).label->text(), "1,234,567");
    EXPECT_EQ(Of(Counter::gems).label->text(), "5");
    EXPECT_TRUE(Of(Counter::coins).bounce->playing());
    EXPECT_EQ(Of(Counter::fish).label->text(), "-") << "the load announces no fish";
    EXPECT_EQ(h.store().GetInt("gold"), 1234567) << "written back unchanged";
}

TEST_F(Counters, EachCounterShowsItsBalanceAndBouncesUnlessItIsAZeroCoinOrGemBalance) {
    struct Case {
        Counter counter;
        int value;
        const char* text;
        bool bounces;
    };
    // Coins and gems get thousands separators, fish do not: 1234 fish read "1234". A zero stops
    // the bounce for coins and gems but not for fish, and a negative balance bounces like any
    // other non-zero one.
    const Case cases[] = {
        {Counter::coins, 1234567, "1,234,567", true}, {Counter::coins, 12500, "12,500", true},
        {Counter::coins, 7, "7", true},               {Counter::coins, 0, "0", false},
        {Counter::coins, -1234, "-1,234", true},      {Counter::gems, 1000, "1,000", true},
        {Counter::gems, 0, "0", false},               {Counter::fish, 0, "0", true},
        {Counter::fish, 1234, "1234", true},
    };
    Make();
    h.Step(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.counter)) + ": " + std::to_string(c.value));
        h.StepSeconds(0.5);  // every bounce has settled
        // Guards the check below: a bounce still running from the previous case would pass for a
        // new one.
        ASSERT_FALSE(Of(c.counter).bounce->playing());
        Update(c.counter, c.value);
        EXPECT_EQ(Of(c.counter).label->text(), c.text);
        EXPECT_EQ(Of(c.counter).bounce->playing(), c.bounces);
    }
}

TEST_F(Counters, SpendingTheLastGemsShowsZeroWithoutABounce) {
    h.store().SetInt("gems", 5);
    Make();
    h.Step(2);
    h.StepSeconds(0.5);
    // 5 - 5 = 0 arrives through the wallet's announcement this time, not through a direct update.
    ASSERT_TRUE(Inventory::PurchaseWithGems(5));
    EXPECT_EQ(Of(Counter::gems).label->text(), "0");
    EXPECT_FALSE(Of(Counter::gems).bounce->playing());
}

TEST_F(Counters, AnUnchangedBalanceStillBounces) {
    h.store().SetInt("gold", 40);
    Make();
    h.Step(2);
    h.StepSeconds(0.5);
    // Adding 0 announces the same 40 again, and the counter bounces on the announcement without
    // comparing values.
    Inventory::AddCoins(0);
    EXPECT_EQ(Of(Counter::coins).label->text(), "40");
    EXPECT_TRUE(Of(Counter::coins).bounce->playing());
}

TEST_F(Counters, ABlockWithoutAFishCounterTakesFishQuietly) {
    block = h.Create("CurrencyGroup");
    // Make() is left out, so no label or tween is wired. The coins added below have nowhere to
    // show either.
    ui = block->AddComponent<CurrencyUI>();
    h.Step(2);
    Inventory::AddFish(3);
    Inventory::AddCoins(10);
    // Log levels are ordered, so this rules out warnings and everything more serious.
    for (const auto& line : h.log().Lines()) EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;
}

}  // namespace
