/*
 * Keeps the balances in one static state shared by all the functions here. Additions and purchases
 * go through common helpers that refuse negative values, load the stored balances when they are
 * not in memory, then change, save and announce the one concerned. Spend and CanSpend only route a
 * currency to those functions. A reset or a wipe of the store empties the state, so the next use
 * loads again.
 */
#include "core/wallet/Inventory.h"

#include <string_view>

#include "core/save/OrvoSave.h"
#include "core/save/TutorialFlags.h"
#include "core/tables/EconomyValues.h"
#include "engine/store/PrefStore.h"
#include "engine/store/PrefTransaction.h"
#include "engine/util/Log.h"
#include "engine/util/Math.h"
#include "engine/util/Services.h"

namespace {

using IntKeys = OrvoSaveNames::IntKeys;

struct WalletState {
    int GoldCount = 0;
    int GemCount = 0;
    int FishCount = 0;
    bool dataLoaded = false;
    engine::Connection wiped;
};

// Reset and wipe assign a fresh value to the same static object instead of replacing it, so the
// references to its counts that callers pass on stay valid. The reset hook is registered once, on
// first use.
WalletState& State() {
    static WalletState state;
    static const bool resetRegistered = [] {
        engine::StaticState::OnReset([] { state = WalletState{}; });
        return true;
    }();
    (void)resetRegistered;
    return state;
}

void LoadIfNeeded() {
    if (!State().dataLoaded) Inventory::LoadSavedData();
}

// A negative amount would turn an addition into a charge and a price into a gift.
bool Refused(std::string_view operation, std::string_view what, int value) {
    // Zero passes: adding 0 still saves and announces, and a price of 0 is covered by a balance of
    // 0.
    if (value >= 0) return false;
    engine::Log::Warning("Inventory." + std::string(operation) + ": a negative " + std::string(what) + " (" +
                         std::to_string(value) + ") is refused.");
    return true;
}

// The balance is a reference into the shared state, so although the caller names it before the
// load, the sum below starts from the loaded value. Without the load first, the amount would be
// added to a zero that the next load overwrites.
void Add(std::string_view operation, int& balance, Inventory::InventoryEvent& changed, int amount) {
    if (Refused(operation, "amount", amount)) return;
    LoadIfNeeded();
    // Stops at the top of the range: 2147483640 plus 100 gives 2147483647 instead of overflowing.
    balance = engine::SaturatingAdd(balance, amount);
    Inventory::SaveData();
    changed(balance);
}

// Changes no balance itself, but may trigger the first load and so its announcements. A balance
// equal to the price is enough.
bool CanUse(std::string_view operation, const int& balance, int price) {
    if (Refused(operation, "price", price)) return false;
    LoadIfNeeded();
    return balance >= price;
}

bool Purchase(std::string_view operation, int& balance, Inventory::InventoryEvent& changed, int price) {
    if (!CanUse(operation, balance, price)) return false;
    // Cannot go below zero, since CanUse has just shown that the price lies between 0 and the
    // balance: 10 less 4 leaves 6. On refusal nothing is changed, saved or announced.
    balance -= price;
    changed(balance);
    Inventory::SaveData();
    return true;
}

}  // namespace

void Inventory::LoadSavedData() {
    // The wipe handler connected below also clears dataLoaded, so a save after a wipe writes
    // nothing until a later use has read the store again.
    WalletState& state = State();
    state.GoldCount = OrvoSave::GetInt(IntKeys::gold);
    state.GemCount = OrvoSave::GetInt(IntKeys::gems);
    state.FishCount = OrvoSave::GetInt(IntKeys::fish);
    // Set before the announcements, so a listener that reads or adds does not load again.
    state.dataLoaded = true;
    // A fresh start wipes the store: the balances kept here must go with it.
    state.wiped = engine::Prefs().Wiped.Connect([] { State() = WalletState{}; });
    // The state is read at each announcement, so if a gem listener adds coins, the coin
    // announcement already carries the new count.
    GemCountChanged(state.GemCount);
    CoinCountChanged(state.GoldCount);
}

void Inventory::SaveData() {
    const WalletState& state = State();
    // Before a load the counts are mere zeros, and writing them would erase the stored balances.
    if (!state.dataLoaded) return;
    // Every payment, purchase and reward lands here: synced to survive a power cut.
    engine::PrefTransaction balances(engine::Prefs(), engine::Durability::PowerSafe);
    // Both balances are set within one transaction and committed together, so an exchange of one
    // for the other is stored as a single change.
    OrvoSave::SetInt(IntKeys::gold, state.GoldCount);
    OrvoSave::SetInt(IntKeys::gems, state.GemCount);
    balances.Commit();
}

void Inventory::AddCoins(int Ammount) { Add("AddCoins", State().GoldCount, CoinCountChanged, Ammount); }
void Inventory::AddGem(int Ammount) { Add("AddGem", State().GemCount, GemCountChanged, Ammount); }
void Inventory::AddFish(int Ammount) { Add("AddFish", State().FishCount, FishCountChanged, Ammount); }

bool Inventory::CanUseCoins(int Price) { return CanUse("CanUseCoins", State().GoldCount, Price); }
bool Inventory::CanUseGems(int Price) { return CanUse("CanUseGems", State().GemCount, Price); }
bool Inventory::CanuseFish(int Price) { return CanUse("CanuseFish", State().FishCount, Price); }

bool Inventory::PurchaseWithCoins(int Price) {
    return Purchase("PurchaseWithCoins", State().GoldCount, CoinCountChanged, Price);
}
bool Inventory::PurchaseWithGems(int Price) {
    return Purchase("PurchaseWithGems", State().GemCount, GemCountChanged, Price);
}
bool Inventory::PurchaseWithFish(int Price) {
    return Purchase("PurchaseWithFish", State().FishCount, FishCountChanged, Price);
}

int Inventory::GetCoinCount() {
    LoadIfNeeded();
    return State().GoldCount;
}

int Inventory::GetGemCount() {
    LoadIfNeeded();
    return State().GemCount;
}

void Inventory::UpdateData() {
    LoadIfNeeded();
    const WalletState& state = State();
    GemCountChanged(state.GemCount);
    CoinCountChanged(state.GoldCount);
    FishCountChanged(state.FishCount);
}

bool Inventory::CanSpend(eCurrencyType type, int Price) {
    switch (type) {
        case eCurrencyType::gem: return CanUseGems(Price);
        case eCurrencyType::coin: return CanUseCoins(Price);
        // Fiat and free both end here.
        default: return false;
    }
}

bool Inventory::Spend(eCurrencyType type, int Price) {
    switch (type) {
        case eCurrencyType::coin: return PurchaseWithCoins(Price);
        case eCurrencyType::gem: return PurchaseWithGems(Price);
        case eCurrencyType::free: return true;
        // Fiat is refused, as this wallet holds no balance for it.
        default: return false;
    }
}

std::string Inventory::GetEmojiCode(eCurrencyType type) {
    // Whatever is not coin gets the second tag, fiat and free included.
    return type == eCurrencyType::coin ? "<sprite=29>" : "<sprite=26>";
}

int Inventory::GetBellPrice(float /*time*/) {
    return TutorialFlags::TutorialFinished() ? EconomyValues::GetPrice(Economy::rowIds::BELL_MAXPRICE) : 0;
}

bool Inventory::PurchaseBell(float time) { return CanUseCoins(GetBellPrice(time)); }
