#pragma once

#include "engine/scene/Component.h"

// The store window: trades between gems and coins, and the more-games offer that every 25th trip
// starts.
class StoreUI : public engine::Component {
public:
    static constexpr const char* MoreGamesDealTimeKey = "MoreGames_DealTime";
    static constexpr const char* MoreGamesBadgeKey = "ShowMoreGamesNotificationBadge";

    // The more-games offer runs for three hours by the trusted clock from now, and its badge shows.
    static void SetMoreGamesDeal();
};
