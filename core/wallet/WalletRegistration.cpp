/*
 * Makes the wallet's components and the two exchange clicks known to the engine under fixed names.
 * The strings are the lookup keys, so renaming one breaks whatever refers to it by the old name,
 * even though the code still compiles.
 */
#include "core/wallet/WalletRegistration.h"

#include "core/wallet/CoinsToFeathersButton.h"
#include "core/wallet/CurrencyUI.h"
#include "core/wallet/FeatherToCoinsButton.h"
#include "engine/anim/AnimationHooks.h"
#include "engine/assets/ComponentRegistry.h"

void RegisterWalletComponents() {
    engine::ComponentRegistry::Register<CurrencyUI>("CurrencyUI");
    engine::ComponentRegistry::Register<CoinsToFeathersButton>("CoinsToFeathersButton");
    engine::ComponentRegistry::Register<FeatherToCoinsButton>("FeatherToCoinsButton");
    engine::AnimationHooks::Register<CoinsToFeathersButton>("ExchangeCoins", &CoinsToFeathersButton::ExchangeCoins);
    engine::AnimationHooks::Register<FeatherToCoinsButton>("ExchangeFeathers", &FeatherToCoinsButton::ExchangeFeathers);
}
