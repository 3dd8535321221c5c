/*
 * Trades coins for gems once the player confirms.
 */
#include "core/wallet/CoinsToFeathersButton.h"

#include "core/wallet/Inventory.h"

bool CoinsToFeathersButton::CanPay() const { return Inventory::GetCoinCount() >= coins; }

void CoinsToFeathersButton::ExchangeCoins() { Ask(); }

void CoinsToFeathersButton::OnConfirmation() {
    // The coins are taken first, and gems are added only if that payment succeeds.
    if (Inventory::PurchaseWithCoins(coins)) TriggerExchange();
}

void CoinsToFeathersButton::TriggerExchange() { Inventory::AddGem(feathers); }
