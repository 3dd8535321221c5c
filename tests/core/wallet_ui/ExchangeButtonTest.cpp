/*
 * Checks the store's two exchange buttons together with the yes/no dialog and the wallet. A press
 * only opens the dialog; payment and payout follow on a yes, and a no leaves the balances alone.
 * The wallet is asked to pay when the answer comes, so a balance that shrank in the meantime stops
 * the exchange. Separately, the buttons follow the balances while frames are stepped, switching
 * their pressable state and their opacity.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/popups/GenericConfirmation.h"
#include "core/wallet/CoinsToFeathersButton.h"
#include "core/wallet/FeatherToCoinsButton.h"
#include "core/wallet/Inventory.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "support/Harness.h"

namespace {

// The yes/no dialog and the store's two exchange buttons: 250 coins for 1 gem, 1 gem for 125 coins.
class Exchange : public ::testing::Test {
protected:
    // For balances that must be there before the wallet loads. Later changes go through
    // SetBalances().
    void Stored(int gold, int gems) {
        h.store().SetInt("gold", gold);
        h.store().SetInt("gems", gems);
    }
    void Make() {
        engine::SceneObject* root = h.Create("Confirmation");
        dialog = root->AddComponent<GenericConfirmation>();
        engine::SceneObject* box = h.Create("Dialog", root);
        // Hidden from the start, because Asking() takes the active state of this box as the sign
        // that a question is open.
        box->SetActive(false);
        dialog->confirmation = box->ref();
        dialog->questionLabel = engine::RefTo(h.Create("Question", box)->AddComponent<engine::Label>());
        toGems = Button<CoinsToFeathersButton>("CoinsToGems", 250, 1);
        toCoins = Button<FeatherToCoinsButton>("GemsToCoins", 125, 1);
    }
    // Builds either kind of exchange button. `coins` and `feathers` are the two sides of the deal;
    // which one is the price depends on T.
    template <class T>
    T* Button(const char* name, int coins, int feathers) {
        engine::SceneObject* object = h.Create(name);
        object->AddComponent<engine::Button>();
        auto* group = object->AddComponent<engine::CanvasGroup>();
        auto* exchange = object->AddComponent<T>();
        exchange->coins = coins;
        exchange->feathers = feathers;
        exchange->group = engine::RefTo(group);
        return exchange;
    }
    // Reaches the wanted balances through the wallet by adding or spending the difference. From
    // 249 coins and 1 gem to 1000 and 0 it adds 751 coins and spends 1 gem. A failed ASSERT leaves
    // this helper only, not the test that called it.
    void SetBalances(int coins, int gems) {
        const int moreCoins = coins - Inventory::GetCoinCount(), moreGems = gems - Inventory::GetGemCount();
        if (moreCoins >= 0) Inventory::AddCoins(moreCoins); else ASSERT_TRUE(Inventory::PurchaseWithCoins(-moreCoins));
        if (moreGems >= 0) Inventory::AddGem(moreGems); else ASSERT_TRUE(Inventory::PurchaseWithGems(-moreGems));
    }
    bool Asking() const { return dialog->confirmation->activeSelf(); }
    std::string Question() const { return dialog->questionLabel->text(); }
    // Compares the wallet and the store, so a balance changed in memory but not saved fails too.
    void ExpectBalances(int coins, int gems) {
        EXPECT_EQ(Inventory::GetCoinCount(), coins);
        EXPECT_EQ(Inventory::GetGemCount(), gems);
        EXPECT_EQ(h.store().GetInt("gold"), coins);
        EXPECT_EQ(h.store().GetInt("gems"), gems);
    }

    test::Harness h;
    GenericConfirmation* dialog = nullptr;
    CoinsToFeathersButton* toGems = nullptr;
    FeatherToCoinsButton* toCoins = nullptr;
};

TEST_F(Exchange, AButtonIsOnlyPressableAndFullyShownWhileTheBalanceCoversItsPrice) {
    struct Case {
        int gold, gems;
        bool coinsToGems, gemsToCoins;
    };
    Make();
    // 249 coins are one short of the 250 needed. The four cases cover neither button, both, and
    // each one alone.
    for (const Case& c : {Case{249, 0, false, false}, Case{250, 1, true, true}, Case{249, 1, false, true},
                          Case{1000, 0, true, false}}) {
        SCOPED_TRACE(std::to_string(c.gold) + " coins, " + std::to_string(c.gems) + " gems");
        SetBalances(c.gold, c.gems);
        h.Step(2);  // a fixed step sees the new balances
        // Both buttons share the base type ExchangeButton, so one loop can check them side by
        // side.
        for (auto [exchange, pressable] : {std::pair<ExchangeButton*, bool>{toGems, c.coinsToGems},
                                           std::pair<ExchangeButton*, bool>{toCoins, c.gemsToCoins}}) {
            EXPECT_EQ(exchange->button()->interactable, pressable) << exchange->object().name();
            // A button that can't be afforded is dimmed to 0.8 rather than hidden.
            EXPECT_FLOAT_EQ(exchange->group->alpha, pressable ? 1.0f : 0.8f) << exchange->object().name();
        }
    }
}

TEST_F(Exchange, AYesForGemsPaysTheCoinsAndGivesTheGems) {
    Stored(300, 2);
    Make();
    h.Step();
    toGems->ExchangeCoins();
    ASSERT_TRUE(Asking());
    EXPECT_EQ(Question(), "Are you sure?");
    dialog->Confirm();
    // 300 - 250 = 50 coins and 2 + 1 = 3 gems.
    ExpectBalances(50, 3);
}

TEST_F(Exchange, AYesForCoinsPaysTheGemAndGivesNineSingleCoinsThenTheRest) {
    Stored(0, 1);
    Make();
    h.Step();
    std::vector<int> coins;
    // The wallet has loaded by now; otherwise the stored 0 would head the list. Paying the gem
    // announces no coins, so the list holds the payout alone.
    auto listening = Inventory::CoinCountChanged.Connect([&](int value) { coins.push_back(value); });
    toCoins->ExchangeFeathers();
    ASSERT_TRUE(Asking());
    EXPECT_EQ(Question(), "Are you sure?");
    dialog->Confirm();
    // Ten additions: nine of 1, then 125 - 9 = 116 in one go.
    EXPECT_EQ(coins, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 125}));
    ExpectBalances(125, 0);
}

TEST_F(Exchange, ANoChangesNothing) {
    Stored(300, 2);
    Make();
    h.Step();
    toGems->ExchangeCoins();
    dialog->Negate();
    // The second question also shows that a no leaves the dialog usable.
    toCoins->ExchangeFeathers();
    dialog->Negate();
    EXPECT_FALSE(Asking());
    ExpectBalances(300, 2);
}

TEST_F(Exchange, APaymentTheWalletRefusesPaysNothingOut) {
    Stored(250, 1);
    Make();
    h.Step();
    // The balances drop while the dialog is open.
    toGems->ExchangeCoins();
    // 250 - 10 = 240, below the 250 asked, so the yes pays nothing and gives no gem.
    ASSERT_TRUE(Inventory::PurchaseWithCoins(10));
    dialog->Confirm();
    toCoins->ExchangeFeathers();
    // The only gem goes while the question is open. The second yes is refused as well, and the
    // coins stay at 240.
    ASSERT_TRUE(Inventory::PurchaseWithGems(1));
    dialog->Confirm();
    ExpectBalances(240, 0);
}

}  // namespace
