/*
 * Enters the room coin components in the component registry, each under its class name, so scene
 * data can refer to them by string.
 */
#include "rooms/coins/CoinRegistration.h"

#include "engine/assets/ComponentRegistry.h"
#include "rooms/coins/OnTutorialSpawnCoins.h"
#include "rooms/coins/SceneCoin.h"
#include "rooms/coins/SceneCoinController.h"

void RegisterCoinComponents() {
    engine::ComponentRegistry::Register<SceneCoin>("SceneCoin");
    engine::ComponentRegistry::Register<SceneCoinController>("SceneCoinController");
    engine::ComponentRegistry::Register<OnTutorialSpawnCoins>("OnTutorialSpawnCoins");
}
