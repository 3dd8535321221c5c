#pragma once

#include <array>

#include "core/sound/eSoundClips.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

// The store window: trades between gems and coins, and the more-games offer that every 25th trip
// starts. A trade is paid in full even when the window closes while its icons fly.
class StoreUI : public engine::Component {
public:
    static constexpr const char* MoreGamesDealTimeKey = "MoreGames_DealTime";
    static constexpr const char* MoreGamesBadgeKey = "ShowMoreGamesNotificationBadge";
    // Coins of a gems-to-coins trade paid one by one before the last icon pays the rest.
    static constexpr int CoinsTicks = 4;
    static constexpr std::array<eSoundClips, 2> awwSFX{eSoundClips::MH_VOX_AWW_1, eSoundClips::MH_VOX_AWW_2};
    static constexpr std::array<eSoundClips, 4> allCoins{eSoundClips::Coin_1, eSoundClips::Coin_2, eSoundClips::Coin_3,
                                                         eSoundClips::Coin_get};

    // The more-games offer runs for three hours by the trusted clock from now, and its badge shows.
    static void SetMoreGamesDeal();

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;

    // One gem for the tuning table's GEM_TO_COIN coins, from the pressed button.
    void TransformGemsToCoins(engine::SceneObject& caller);
    // The tuning table's COINS_TO_GEMS coins for one gem, from the pressed button.
    void TransformCoinsToGems(engine::SceneObject& caller);
    static void TriggerCoinsToGemsReward();
    static void AddSingleCoin();
    static void AddSingleReward();
    void UpdatePage(int) {}

    // The two trade buttons; each passes itself.
    engine::Ref<engine::Button> gemsToCoinsButton;
    engine::Ref<engine::Button> coinsToGemsButton;
};
