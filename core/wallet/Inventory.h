#pragma once

#include <cstdint>
#include <string>

#include "core/wallet/eCurrencyType.h"
#include "engine/scene/Component.h"
#include "engine/util/Event.h"

// The wallet: coins, gems and the old fish balance nothing earns any more. The balances are read
// from the store on first use (any read, addition or purchase), then kept; every change is written
// through at once and announced with the new balance. Additions write, then announce; purchases
// announce, then write. Balances stop at the int range; a negative amount or price is refused.
// A wipe of the store forgets the balances, so the wipe is never written back.
class Inventory : public engine::Component {
public:
    using InventoryEvent = engine::Event<int>;
    static inline InventoryEvent CoinCountChanged;
    static inline InventoryEvent GemCountChanged;
    static inline InventoryEvent FishCountChanged;

    // Reads the balances, then announces gems, then coins.
    static void LoadSavedData();
    // Writes coins, then gems; nothing before the balances were read.
    static void SaveData();

    static void AddCoins(int Ammount);
    static void AddGem(int Ammount);
    static void AddFish(int Ammount);

    static bool CanUseCoins(int Price);
    static bool CanUseGems(int Price);
    static bool CanuseFish(int Price);
    static bool PurchaseWithCoins(int Price);
    static bool PurchaseWithGems(int Price);
    static bool PurchaseWithFish(int Price);

    static int GetCoinCount();
    static int GetGemCount();
    // Announces every balance again: gems, coins, fish.
    static void UpdateData();

    // Gems and coins only; free is never "spendable" but always spent for nothing.
    static bool CanSpend(eCurrencyType type, int Price);
    static bool Spend(eCurrencyType type, int Price);
    // The inline icon tag of a currency in labels.
    static std::string GetEmojiCode(eCurrencyType type);

    // Free during the tutorial, then the economy's bell price; `time` is not used.
    static int GetBellPrice(float time);
    // Whether the coins cover the bell; spends nothing.
    static bool PurchaseBell(float time);
};
