/*
 * Checks the wallet's coin, gem and fish counters against the preference store. The fixture
 * listens to all three change events and notes each announcement together with what the store held
 * at that moment, so one list shows the order of announcements and whether the write came before
 * or after. Tests put balances straight into the store and then use the wallet, whose first use
 * loads them. Where a test needs an unloaded wallet again, it calls Restart() and goes on from
 * there with the same listeners.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "core/save/FreshStore.h"
#include "core/save/TutorialFlags.h"
#include "core/wallet/Inventory.h"
#include "engine/util/Log.h"

namespace {

// One announcement as a listener saw it, with what the store held at that moment.
struct Seen {
    std::string currency;
    int value;
    // Read from the store inside the listener, so it differs from `value` when the announcement
    // comes before the write.
    int stored;
    bool operator==(const Seen&) const = default;
};

// GoogleTest prints values through this operator, so a failed comparison of two lists reads as
// words instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Seen& s) {
    return out << s.currency << " " << s.value << " (stored " << s.stored << ")";
}

class Wallet : public test::FreshStore {
protected:
    void SetUp() override {
        FreshStore::SetUp();
        // The label and the store key differ for two of the three: "coin" is looked up under
        // "gold" and "gem" under "gems".
        Listen(Inventory::CoinCountChanged, "coin", "gold");
        Listen(Inventory::GemCountChanged, "gem", "gems");
        Listen(Inventory::FishCountChanged, "fish", "fish");
    }
    // Goes past the wallet, so nothing is announced. Call it before the wallet's first use, which
    // is when the balances are read.
    void Stored(int gold, int gems) {
        store->SetInt("gold", gold);
        store->SetInt("gems", gems);
    }
    // The lambda outlives this call, so it copies the label and the key. The fixture itself is
    // captured by pointer, because the entries go into its list.
    void Listen(Inventory::InventoryEvent& event, std::string currency, std::string key) {
        listening.push_back(event.Connect([this, currency, key](int value) {
            seen.push_back({currency, value, store->GetInt(key)});
        }));
    }

    std::vector<Seen> seen;
    // Declared after `seen`, so the connections are destroyed before the list their lambdas write
    // to.
    std::vector<engine::Connection> listening;
};

TEST_F(Wallet, AddingZeroAtStartUpLoadsAnnouncesAndWritesTheStoredBalancesBack) {
    Stored(40, 7);
    Inventory::AddCoins(0);
    // The load announces 7 gems, then 40 coins. The addition of 0 then makes its own coin
    // announcement, hence the repeated entry.
    EXPECT_EQ(seen, (std::vector<Seen>{{"gem", 7, 7}, {"coin", 40, 40}, {"coin", 40, 40}}));
    EXPECT_EQ(store->GetInt("gold"), 40);
    EXPECT_EQ(store->GetInt("gems"), 7);
}

// Additions write, then announce; purchases announce, then write.
TEST_F(Wallet, AdditionsAnnounceAfterWritingAndPurchasesBefore) {
    Stored(10, 10);
    Inventory::UpdateData();
    // The load has just announced both balances; dropping those entries leaves the four calls
    // below alone in the list.
    seen.clear();

    Inventory::AddCoins(5);
    Inventory::AddGem(2);
    EXPECT_TRUE(Inventory::PurchaseWithCoins(3));
    EXPECT_TRUE(Inventory::PurchaseWithGems(0));

    // Coins go 10 + 5 = 15 with 15 already stored, then 15 - 3 = 12 while the store still says 15.
    // The gem purchase at price 0 leaves 12 on both sides, so that entry proves an announcement
    // but not its order.
    EXPECT_EQ(seen, (std::vector<Seen>{{"coin", 15, 15}, {"gem", 12, 12}, {"coin", 12, 15}, {"gem", 12, 12}}));
    EXPECT_EQ(store->GetInt("gold"), 12);
}

struct PurchaseCase {
    int stored;
    int price;
    bool bought;
    // Both currencies start at `stored` and take the same price, so one number serves for both.
    int after;
};

TEST_F(Wallet, APurchaseNeedsTheWholePriceAndAShortOneChangesNothing) {
    // The exact price empties the balance, one coin short is refused, and a price of 0 goes
    // through and leaves 5. The last case has nothing at all to pay with.
    const PurchaseCase cases[] = {{100, 100, true, 0}, {99, 100, false, 99}, {5, 0, true, 5}, {0, 1, false, 0}};
    for (const auto& c : cases) {
        Restart();
        Stored(c.stored, c.stored);
        Inventory::UpdateData();
        seen.clear();

        EXPECT_EQ(Inventory::CanUseCoins(c.price), c.bought);
        EXPECT_EQ(Inventory::PurchaseWithCoins(c.price), c.bought);
        EXPECT_EQ(Inventory::PurchaseWithGems(c.price), c.bought);

        EXPECT_EQ(Inventory::GetCoinCount(), c.after);
        EXPECT_EQ(Inventory::GetGemCount(), c.after);
        EXPECT_EQ(store->GetInt("gold"), c.after);
        // A purchase announces once per currency, even at price 0; a refused one announces
        // nothing.
        EXPECT_EQ(seen.size(), c.bought ? 2u : 0u);
    }
}

// A purchase or a read before the counters start must see the stored balances, never save 0 over them.
TEST_F(Wallet, EveryFirstUseLoadsTheStoredBalancesFirst) {
    // The name is for the failure message, the call is the wallet's first use after a restart.
    // Amounts and prices that would change a balance are 0, so 50 and 6 must come through
    // untouched. PurchaseBell(0) passes with 50 coins because no tutorial is finished and the bell
    // still costs nothing.
    const std::vector<std::pair<const char*, std::function<void()>>> firstUses = {
        {"GetCoinCount", [] { EXPECT_EQ(Inventory::GetCoinCount(), 50); }},
        {"GetGemCount", [] { EXPECT_EQ(Inventory::GetGemCount(), 6); }},
        {"CanUseCoins", [] { EXPECT_TRUE(Inventory::CanUseCoins(50)); }},
        {"CanUseGems", [] { EXPECT_TRUE(Inventory::CanUseGems(6)); }},
        {"CanSpend", [] { EXPECT_TRUE(Inventory::CanSpend(eCurrencyType::coin, 50)); }},
        {"PurchaseWithGems", [] { EXPECT_TRUE(Inventory::PurchaseWithGems(0)); }},
        {"Spend", [] { EXPECT_TRUE(Inventory::Spend(eCurrencyType::coin, 0)); }},
        {"PurchaseBell", [] { EXPECT_TRUE(Inventory::PurchaseBell(0)); }},
        {"AddGem", [] { Inventory::AddGem(0); }},
    };
    for (const auto& [name, use] : firstUses) {
        Restart();
        Stored(50, 6);
        seen.clear();
        use();
        // Calls that add or buy may append an entry of their own after the two from the load, so
        // the size is a lower bound. ASSERT ends the test here rather than index an empty list
        // below.
        ASSERT_GE(seen.size(), 2u) << name;
        EXPECT_EQ(seen[0], (Seen{"gem", 6, 6})) << name;
        EXPECT_EQ(seen[1], (Seen{"coin", 50, 50})) << name;
        EXPECT_EQ(store->GetInt("gold"), 50) << name;
        EXPECT_EQ(store->GetInt("gems"), 6) << name;
    }

    Restart();
    Stored(50, 6);
    // A real price as the first use: 50 - 10 = 40. Working from an unloaded balance of 0 it would
    // be refused.
    EXPECT_TRUE(Inventory::PurchaseWithCoins(10));
    EXPECT_EQ(store->GetInt("gold"), 40);
    EXPECT_EQ(store->GetInt("gems"), 6);
}

TEST_F(Wallet, AListenerReadingTheBalanceDuringTheLoadSeesTheStoredOne) {
    Stored(30, 3);
    std::vector<int> read;
    // Gems are announced before coins, so this listener asks for the coins in the middle of the
    // load. Getting 30 shows both balances are in place before the first announcement, and the
    // single entry shows that the question does not start a second load.
    engine::Connection reader =
        Inventory::GemCountChanged.Connect([&](int) { read.push_back(Inventory::GetCoinCount()); });
    EXPECT_EQ(Inventory::GetGemCount(), 3);
    EXPECT_EQ(read, std::vector<int>{30});
}

TEST_F(Wallet, BalancesStopAtTheIntRange) {
    // Coins have room for 5 more and get 10; gems have no room at all. Both must stop at INT_MAX
    // instead of wrapping to a negative balance.
    Stored(INT_MAX - 5, INT_MAX);
    Inventory::AddCoins(10);
    Inventory::AddGem(1);
    EXPECT_EQ(Inventory::GetCoinCount(), INT_MAX);
    EXPECT_EQ(store->GetInt("gold"), INT_MAX);
    EXPECT_EQ(store->GetInt("gems"), INT_MAX);

    Restart();
    // The lowest balance catches a check done by subtraction: INT_MIN - 1 does not fit an int and
    // could come out as a large positive number.
    Stored(INT_MIN, 0);
    EXPECT_FALSE(Inventory::CanUseCoins(INT_MAX));
    EXPECT_FALSE(Inventory::PurchaseWithCoins(1));
    EXPECT_EQ(Inventory::GetCoinCount(), INT_MIN);
}

TEST_F(Wallet, ANegativeAmountOrPriceIsRefused) {
    // The adders return nothing, so their lambdas return false to share one expectation with the
    // refused purchases. Spending gems ends in PurchaseWithGems, which is why the last warning
    // carries that name. INT_MIN is included because it has no positive counterpart in an int.
    const std::vector<std::pair<std::function<bool()>, std::string>> cases = {
        {[] {
             Inventory::AddCoins(-5);
             return false;
         },
         "Inventory.AddCoins: a negative amount (-5) is refused."},
        {[] {
             Inventory::AddGem(-1);
             return false;
         },
         "Inventory.AddGem: a negative amount (-1) is refused."},
        {[] {
             Inventory::AddFish(-3);
             return false;
         },
         "Inventory.AddFish: a negative amount (-3) is refused."},
        {[] { return Inventory::CanUseCoins(-5); }, "Inventory.CanUseCoins: a negative price (-5) is refused."},
        {[] { return Inventory::PurchaseWithCoins(-5); },
         "Inventory.PurchaseWithCoins: a negative price (-5) is refused."},
        {[] { return Inventory::PurchaseWithGems(INT_MIN); },
         "Inventory.PurchaseWithGems: a negative price (-2147483648) is refused."},
        {[] { return Inventory::Spend(eCurrencyType::gem, -2); },
         "Inventory.PurchaseWithGems: a negative price (-2) is refused."},
    };
    for (const auto& [call, warning] : cases) {
        Restart();
        Stored(20, 20);
        Inventory::UpdateData();
        seen.clear();
        // Capture starts after the load, so the single expected warning must come from the call
        // under test.
        engine::LogCapture log;

        EXPECT_FALSE(call()) << warning;

        EXPECT_EQ(log.Texts(engine::LogLevel::Warning), std::vector<std::string>{warning});
        EXPECT_TRUE(seen.empty()) << warning;
        EXPECT_EQ(Inventory::GetCoinCount(), 20) << warning;
        EXPECT_EQ(Inventory::GetGemCount(), 20) << warning;
        EXPECT_EQ(store->GetInt("gold"), 20) << warning;
    }
}

TEST_F(Wallet, CurrenciesOtherThanCoinsAndGemsAreNotSpendable) {
    Stored(100, 100);
    // `free` goes through without touching either balance, although CanSpend answers false for it
    // even at 0. `fiat` is refused by both.
    EXPECT_TRUE(Inventory::Spend(eCurrencyType::free, 100));
    EXPECT_EQ(Inventory::GetCoinCount(), 100);
    EXPECT_EQ(Inventory::GetGemCount(), 100);
    EXPECT_FALSE(Inventory::CanSpend(eCurrencyType::free, 0));
    EXPECT_FALSE(Inventory::CanSpend(eCurrencyType::fiat, 0));
    EXPECT_FALSE(Inventory::Spend(eCurrencyType::fiat, 0));
    EXPECT_TRUE(Inventory::Spend(eCurrencyType::gem, 100));
    EXPECT_EQ(Inventory::GetGemCount(), 0);

    EXPECT_EQ(Inventory::GetEmojiCode(eCurrencyType::coin), "<sprite=29>");
    for (auto other : {eCurrencyType::gem, eCurrencyType::fiat, eCurrencyType::free}) {
        EXPECT_EQ(Inventory::GetEmojiCode(other), "<sprite=26>");
    }
}

TEST_F(Wallet, TheBellIsFreeUntilEveryTutorialIsFinished) {
    Stored(99, 0);
    TutorialFlags::FinishTutorial();
    TutorialFlags::FinishSecondTutorial();
    // Two of the three tutorials are done, which is not enough to put a price on the bell.
    EXPECT_EQ(Inventory::GetBellPrice(0), 0);
    EXPECT_TRUE(Inventory::PurchaseBell(0));

    TutorialFlags::FinishThirdTutorial();
    EXPECT_EQ(Inventory::GetBellPrice(0), 100);
    EXPECT_FALSE(Inventory::PurchaseBell(0));
    // 99 coins were one short of the price of 100.
    Inventory::AddCoins(1);
    EXPECT_TRUE(Inventory::PurchaseBell(0));
    // Still 100 after a bell priced at 100: PurchaseBell checks that the coins cover the price but
    // does not take them.
    EXPECT_EQ(Inventory::GetCoinCount(), 100);
}

TEST_F(Wallet, FishIsAnnouncedButNeverWritten) {
    store->SetInt("fish", 2);
    Inventory::AddFish(3);
    // 2 loaded + 3 added = 5 announced, while the store keeps its 2.
    EXPECT_EQ(seen.back(), (Seen{"fish", 5, 2}));
    EXPECT_TRUE(Inventory::CanuseFish(5));
    EXPECT_TRUE(Inventory::PurchaseWithFish(1));

    Restart();
    seen.clear();
    Inventory::UpdateData();
    // The 4 left after the purchase is gone with the restart, and the stored 2 is back. UpdateData
    // announces fish last, which is why the last entry is the one to check.
    EXPECT_EQ(seen.back(), (Seen{"fish", 2, 2}));
}

// A fresh start wipes the store while the wallet may be loaded: the old balances must not come back.
TEST_F(Wallet, AWipedStoreIsNeverWrittenBack) {
    Stored(80, 9);
    EXPECT_EQ(Inventory::GetCoinCount(), 80);
    store->DeleteAll();

    Inventory::AddCoins(5);

    // Counted from the wiped store: 0 + 5, not 80 + 5 = 85. The 9 gems must not return either,
    // though only coins were added.
    EXPECT_EQ(Inventory::GetCoinCount(), 5);
    EXPECT_EQ(store->GetInt("gold"), 5);
    EXPECT_EQ(store->GetInt("gems"), 0);
}

}  // namespace
