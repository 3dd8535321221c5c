/*
 * Makes the store slot and the daily reward tile creatable from scene data by registered name.
 */
#include "core/shop/ShopRegistration.h"

#include "core/shop/DailyRewardDay.h"
#include "core/shop/SellSlot.h"
#include "engine/assets/ComponentRegistry.h"

void RegisterShopComponents() {
    engine::ComponentRegistry::Register<SellSlot>("SellSlot");
    engine::ComponentRegistry::Register<DailyRewardDay>("DailyRewardDay");
}
