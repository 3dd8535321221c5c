/*
 * Trades gems and coins at the press of a button and starts the more-games offer. Awake ties each
 * button to its trade, which takes the price first and stops with a sad sound when the purchase is
 * refused. Gems to coins pays through the flying icons' callbacks, or at once when there is no
 * ParticleManager; coins to gems pays before its icons start. Those callbacks are static and touch
 * only the inventory, the price table and the sound, so they need no StoreUI.
 */
#include "services/ads/StoreUI.h"

#include "core/effects/ParticleManager.h"
#include "core/save/DateEvents.h"
#include "core/sound/SoundManager.h"
#include "core/tables/EconomyValues.h"
#include "core/wallet/Inventory.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PrefStore.h"
#include "engine/store/TimeSpan.h"
#include "engine/store/TrustedClock.h"
#include "engine/ui/Button.h"
#include "engine/util/Log.h"

namespace {

// One more than CoinsTicks: four icons bring a coin each and the fifth brings the rest, so
// changing either number alone changes what is paid.
constexpr int kGemsToCoinsIcons = 5;
constexpr int kCoinsToGemsIcons = 10;
constexpr float kCoinIconDelay = 0.1f;
constexpr float kChangeIconDelay = 0.05f;

// An index past the list or an unset target gives the zero position, so a caller needs no check of
// its own.
engine::Vec2 CounterPosition(const ParticleManager& particles, ParticleManager::eParticleTarget counter) {
    const auto index = static_cast<std::size_t>(counter);
    const engine::SceneObject* target =
        index < particles.ParticleTargets.size() ? particles.ParticleTargets[index].Get() : nullptr;
    return target ? target->transform().position() : engine::Vec2{};
}

}  // namespace

void StoreUI::SetMoreGamesDeal() {
    DateEvents::UpdateDatePair(MoreGamesDealTimeKey, engine::TrustedTime().Now() + engine::TimeSpan::FromHours(3));
    engine::Prefs().SetInt(MoreGamesBadgeKey, 1);
}

void StoreUI::Fields(engine::FieldBinder& f) {
    f("gemsToCoinsButton", gemsToCoinsButton);
    f("coinsToGemsButton", coinsToGemsButton);
}

void StoreUI::Awake() {
    if (engine::Button* button = gemsToCoinsButton.Get()) {
        // The button's object is held by reference and tested at the press, as the trade needs a
        // live object for its icons.
        Listen(button->onClick, [this, caller = button->object().ref()] {
            if (caller) TransformGemsToCoins(*caller);
        });
    }
    if (engine::Button* button = coinsToGemsButton.Get()) {
        Listen(button->onClick, [this, caller = button->object().ref()] {
            if (caller) TransformCoinsToGems(*caller);
        });
    }
}

void StoreUI::TransformGemsToCoins(engine::SceneObject& caller) {
    if (!Inventory::PurchaseWithGems(1)) {
        SoundManager::PlayAnyOf(awwSFX);
        return;
    }
    // The icons' calls hold nothing of the window: the coins arrive after it closes too.
    if (ParticleManager* particles = ParticleManager::instance.Get()) {
        particles->SpawnParticle(CounterPosition(*particles, ParticleManager::eParticleTarget::coins),
                                 particles->ParticleSprite(1), caller.ref(), {});
        particles->SpawnBunch(kGemsToCoinsIcons, caller.transform().position(), particles->ParticleSprite(0),
                              ParticleManager::eParticleTarget::coins, kCoinIconDelay, &TriggerCoinsToGemsReward,
                              &AddSingleCoin);
    } else {
        engine::Log::Warning("StoreUI: no reward icons to fly; the trade's coins are paid at once");
        Inventory::AddCoins(EconomyValues::GetPrice(Economy::rowIds::GEM_TO_COIN));
    }
    SoundManager::PlayAnyOf(allCoins);
}

void StoreUI::TransformCoinsToGems(engine::SceneObject& caller) {
    if (!Inventory::PurchaseWithCoins(EconomyValues::GetPrice(Economy::rowIds::COINS_TO_GEMS))) {
        SoundManager::PlayAnyOf(awwSFX);
        return;
    }
    // The gem is paid here, so the icons below carry no callbacks and a missing ParticleManager
    // costs only the show.
    Inventory::AddGem(1);
    if (ParticleManager* particles = ParticleManager::instance.Get()) {
        particles->SpawnParticle(caller.transform().position(), particles->ParticleSprite(1),
                                 ParticleManager::eParticleTarget::gems, {});
        const engine::Vec2 gemCounter = CounterPosition(*particles, ParticleManager::eParticleTarget::gems);
        particles->SpawnBunch(kCoinsToGemsIcons, gemCounter, particles->ParticleSprite(0), caller.ref(), kChangeIconDelay,
                              {}, {});
    }
    SoundManager::PlayAnyOf(allCoins);
}

void StoreUI::TriggerCoinsToGemsReward() {
    // For a price of 50 this pays 46, which with the four single coins makes 50. The price must be
    // at least CoinsTicks, or the amount turns negative.
    Inventory::AddCoins(EconomyValues::GetPrice(Economy::rowIds::GEM_TO_COIN) - CoinsTicks);
}

void StoreUI::AddSingleCoin() {
    Inventory::AddCoins(1);
    SoundManager::PlayAnyOf(allCoins);
}

void StoreUI::AddSingleReward() {
    Inventory::AddGem(1);
    SoundManager::PlayAnyOf(allCoins);
}
