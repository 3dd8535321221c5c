/*
 * Sells coins for gems once the dialog has been confirmed. The gems are taken first, then the
 * coins are credited by callbacks handed to the particle manager, or called on the spot when there
 * is none.
 */
#include "core/wallet/FeatherToCoinsButton.h"

#include "core/effects/ParticleManager.h"
#include "core/wallet/Inventory.h"
#include "engine/scene/SceneObject.h"

namespace {
constexpr float kBetweenIcons = 0.08f;
}

bool FeatherToCoinsButton::CanPay() const { return Inventory::GetGemCount() >= feathers; }

void FeatherToCoinsButton::ExchangeFeathers() { Ask(); }

void FeatherToCoinsButton::FaintExchange() { Inventory::AddCoins(1); }
void FeatherToCoinsButton::TriggerExchange(int rest) { Inventory::AddCoins(rest); }

void FeatherToCoinsButton::OnConfirmation() {
    // Checks the balance again, as it may have changed while the dialog was open.
    if (!Inventory::PurchaseWithGems(feathers)) return;
    // The amounts are taken now: the coins are owed even if the button goes before they land.
    ParticleManager::Callback single = &FaintExchange;
    // With coins = 100, nine calls add 1 each and this one adds the other 91.
    ParticleManager::Callback last = [rest = coins - kSingleCoins] { TriggerExchange(rest); };
    if (ParticleManager* icons = ParticleManager::instance.Get()) {
        // Ten icons: nine for the single coins and one for the rest.
        icons->SpawnBunch(kSingleCoins + 1, object().transform().position(), icons->ParticleSprite(0),
                          ParticleManager::eParticleTarget::coins, kBetweenIcons, std::move(last), std::move(single));
        return;
    }
    for (int i = 0; i < kSingleCoins; ++i) single();
    last();
}
