#pragma once

#include <array>

#include "core/sound/eSoundClips.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/util/Event.h"

namespace engine {
class SceneObject;
}

// The gem dog's reward window: a free chest, or a richer one after a rewarded video, once a day.
// Either chest uses up the day's reward; the window then shows a stamp and the time left.
class RozIzaUI : public engine::Component {
public:
    static constexpr const char* DailyRewardKey = "DailyRewardUsed";
    static constexpr int ChestIcons = 5;
    // Raised as the window shows, for the time-left label to be drawn.
    static inline engine::Event<> Shown;
    static constexpr std::array<eSoundClips, 4> allCoins{eSoundClips::Coin_1, eSoundClips::Coin_2, eSoundClips::Coin_3,
                                                         eSoundClips::Coin_get};

    engine::Ref<engine::SceneObject> stamp;
    engine::Ref<engine::SceneObject> dailyNotification;
    // The store window that OpenGamaStore opens on top.
    engine::Ref<engine::SceneObject> storeWindow;

    void Fields(engine::FieldBinder& f) override;
    void OnEnable() override;

    // The day's reward was taken: any stored value but a whole 0 (a hand-edited store never
    // gives a second chest).
    static bool RewardUsed();
    static void ResetSales();

    void GetNormalChest();
    void GetPremiumChest();
    // The video's reward; pays only while the day's reward is untaken.
    void PremiumChestReward();
    void OpenGamaStore();

    static void TriggerCoinsReward(int value);
    static void TriggerGemsReward(int value);
    static void AddSingleCoin();
    static void AddSingleReward();

private:
    void PayChest(int coins, int gems);
};
