/*
 * Checks three parts of the store: the stored end date and badge of the more-games deal, the gem
 * and coin trades tapped in a running game, and the page arithmetic and main-page choice of the
 * carousel. The deal and page tests build a bare harness and read the saved values or the page
 * state directly. The trade tests drive a whole game through its buttons: Reset fills the wallet
 * with coins and gems, a tap starts the trade, and coinPayments and gemSteps show what was paid,
 * both right after the tap and once the icons have had time to land.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameWithAds.h"
#include "core/effects/ParticleManager.h"
#include "core/save/DateEvents.h"
#include "engine/store/PrefStore.h"
#include "engine/store/TimeSpan.h"
#include "rooms/Doggo.h"
#include "services/ads/StorePage.h"
#include "services/ads/StoreUI.h"

namespace {

TEST(MoreGamesDeal, RunsThreeHoursFromTheLatestCallAndRaisesTheBadge) {
    test::Harness h;
    // With the device clock 30 days ahead, a deal dated by it would end 30 days late, so the check
    // below proves that the trusted clock is used.
    h.deviceClock().Set(h.trustedClock().Now() + engine::TimeSpan::FromDays(30));  // a device clock set forward
    StoreUI::SetMoreGamesDeal();
    EXPECT_EQ(DateEvents::GetDate(StoreUI::MoreGamesDealTimeKey), h.trustedClock().Now() + engine::TimeSpan::FromHours(3));
    EXPECT_EQ(h.store().GetInt(StoreUI::MoreGamesBadgeKey), 1);

    h.store().SetInt(StoreUI::MoreGamesBadgeKey, 0);  // the carousel was opened
    // A repeated call restarts the deal: the end moves to three hours after the second call,
    // neither kept from the first nor added on top of it.
    h.Advance(600);
    StoreUI::SetMoreGamesDeal();
    EXPECT_EQ(DateEvents::GetDate(StoreUI::MoreGamesDealTimeKey), h.trustedClock().Now() + engine::TimeSpan::FromHours(3));
    EXPECT_EQ(h.store().GetInt(StoreUI::MoreGamesBadgeKey), 1);
}

TEST(MoreGamesDeal, IsWhatThePetsSendAtA25thTripStarts) {
    test::Harness h;
    Doggo::onMoreGamesDeal();
    EXPECT_EQ(DateEvents::GetDate(StoreUI::MoreGamesDealTimeKey), h.trustedClock().Now() + engine::TimeSpan::FromHours(3));
}

class StoreTrades : public GameWithAds {
protected:
    void SetUp() override {
        Start(3);
        // A fatal failure here keeps the test body from running, so no trade is tapped in a store
        // that did not open.
        ASSERT_TRUE(game.Tap("StoreButton"));
        game.StepSeconds(0.5);
    }
    static constexpr const char* GemForCoins = "MainCanvas/Store/Pages/Strip/Page0/TradeGemForCoins";
    static constexpr const char* CoinsForGem = "MainCanvas/Store/Pages/Strip/Page0/TradeCoinsForGem";
};

TEST_F(StoreTrades, AGemBuysItsCoinsOverFiveIconsAndNoGemIsRefused) {
    Reset(0, 0);
    ASSERT_TRUE(Tap(GemForCoins));
    game.StepSeconds(2);
    EXPECT_TRUE(coinPayments.empty());
    EXPECT_TRUE(gemSteps.empty());
    EXPECT_TRUE(Played("MH_VOX_AWW"));

    Reset(0, 1);
    ASSERT_TRUE(Tap(GemForCoins));
    // The gem is taken at the tap, before any step, while the coins arrive later with the icons.
    EXPECT_EQ(gemSteps, std::vector<int>{-1});
    game.StepSeconds(2);
    // Four icons bring 1 coin each and the last brings the other 121, so the five payments make
    // exactly 125.
    EXPECT_EQ(coinPayments, (std::vector<int>{1, 1, 1, 1, 121}));
    EXPECT_EQ(Inventory::GetGemCount(), 0);
}

TEST_F(StoreTrades, CoinsBuyAGemAtOnceAndOneCoinShortIsRefused) {
    Reset(249, 0);
    ASSERT_TRUE(Tap(CoinsForGem));
    game.StepSeconds(2);
    EXPECT_TRUE(coinPayments.empty());
    EXPECT_TRUE(gemSteps.empty());

    Reset(250, 0);
    ASSERT_TRUE(Tap(CoinsForGem));
    EXPECT_EQ(coinPayments, std::vector<int>{-250});
    EXPECT_EQ(gemSteps, std::vector<int>{1}) << "the gem is there before any icon moves";
    game.StepSeconds(2);
    EXPECT_EQ(Inventory::GetCoinCount(), 0);
    EXPECT_EQ(Inventory::GetGemCount(), 1);
}

TEST_F(StoreTrades, ATradePaysInFullWhenTheStoreClosesOrTheHudHidesMidFlight) {
    struct Case {
        const char* what;
        std::function<void(engine::SceneObject& store)> disrupt;
    };
    // Both cases cut the flight short, one by hiding the store that was tapped, the other by
    // hiding the canvas that belongs to the particles.
    const std::vector<Case> cases{
        {"the store closes", [](engine::SceneObject& store) { store.SetActive(false); }},
        {"the HUD hides", [](engine::SceneObject&) { ParticleManager::instance->CanvasRect->object().SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes what the previous case switched off; otherwise the second case would tap in a
        // closed store.
        Find("MainCanvas/Store")->SetActive(true);
        ParticleManager::instance->CanvasRect->object().SetActive(true);
        game.Step();
        Reset(250, 1);
        // The 250 coins for the second trade are in the wallet from the start, so it does not
        // depend on the first trade's 125 having landed.
        ASSERT_TRUE(Tap(GemForCoins));
        ASSERT_TRUE(Tap(CoinsForGem));
        game.StepSeconds(0.15);
        c.disrupt(*Find("MainCanvas/Store"));
        game.StepSeconds(2);
        EXPECT_EQ(Inventory::GetCoinCount(), 250 + 125 - 250);
        EXPECT_EQ(Inventory::GetGemCount(), 1 - 1 + 1);
    }
}

TEST(StorePages, ThereAreAsManyPagesAsNineSlotsNeedForTheEntries) {
    // Pages are rounded up: 36 entries fill four pages of nine, and the 37th opens a fifth. A
    // wrong result stops the build instead of failing a run.
    static_assert(StorePage::PageLimit() == 4);
    static_assert(StorePage::PagesFor(36, StorePage::totalSlots) == 4);
    static_assert(StorePage::PagesFor(37, StorePage::totalSlots) == 5);
}

TEST(StorePages, APageStrictlyWithinAUnitOfTheCentreBecomesTheMainPageOnce) {
    test::Harness h;
    engine::SceneObject* carousel = h.Create("Pages");
    engine::SceneObject* strip = h.Create("Strip", carousel);
    auto* page = h.Create("Page1", strip)->AddComponent<StorePage>();
    page->CurrentPage = 1;
    std::vector<int> raised;
    const engine::Connection heard = StorePage::PageChanged.Connect([&](int main) { raised.push_back(main); });
    // Moving the carousel away from zero shows that distance is measured from it: a page at 5.99
    // is 0.99 away and counts, while 6 and 4 are exactly 1 away and do not.
    carousel->transform().SetPosition({5, 0});
    for (float x : {7.0f, 6.0f, 4.0f}) {  // two units off, then exactly one each side
        page->object().transform().SetPosition({x, 0});
        h.Step(2);
        EXPECT_EQ(StorePage::mainPage(), 0) << x;
    }
    page->object().transform().SetPosition({5.99f, 0});
    h.Step(2);
    EXPECT_EQ(StorePage::mainPage(), 1);
    EXPECT_EQ(raised, std::vector<int>{1}) << "a page that is already the main page raises nothing";
}

}  // namespace
