/*
 * Prices and hands out the missing cats in two separate steps, charge and then unlock.
 */
#include "pets/CatPurchaser.h"

#include "core/tables/EconomyValues.h"
#include "core/wallet/Inventory.h"
#include "rooms/CatManager.h"

int CatPurchaser::Price() {
    switch (CatManager::UnlockedCats().size()) {
        case 2: return EconomyValues::GetPrice(Economy::rowIds::CAT_PRICE_A);
        case 3: return EconomyValues::GetPrice(Economy::rowIds::CAT_PRICE_B);
        case 4: return EconomyValues::GetPrice(Economy::rowIds::CAT_PRICE_C);
        default: return EconomyValues::GetPrice(Economy::rowIds::CAT_PRICE);
    }
}

bool CatPurchaser::CanPurchaseCat() { return Inventory::CanUseGems(Price()); }

bool CatPurchaser::AnyCatLeft() {
    // Starts at 1, so a locked cat 0 does not count as one left to sell.
    for (int id = 1; id < CatManager::MaxCats; ++id) {
        if (!CatManager::IsCatUnlocked(id)) return true;
    }
    return false;
}

bool CatPurchaser::TryPurchaseCat() { return AnyCatLeft() && Inventory::PurchaseWithGems(Price()); }

// Unlocking raises the owned count and so moves the price: going from 2 to 3 pets switches from
// CAT_PRICE_A to CAT_PRICE_B, so a charge made afterwards would differ.
int CatPurchaser::PurchaseCat() {
    if (!AnyCatLeft()) return -1;
    const int id = CatManager::GetLockedCatID();
    if (id >= 0) CatManager::UnlockCat(id);
    return id;
}
