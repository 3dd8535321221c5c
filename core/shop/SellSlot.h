#pragma once

#include <memory>
#include <vector>

#include "core/sound/eSoundClips.h"
#include "core/wallet/eCurrencyType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/util/Math.h"

class DailyRewardDay;
class UITimer;
namespace engine {
class Button;
class Image;
class Label;
class SceneObject;
class Sprite;
}  // namespace engine

// One slot of the store: it sells one unit of a currency for a price in another, or, priced
// `free`, it is the daily reward that hands out the day's gems of a seven-day streak, once a
// local calendar day. Everything is paid at the tap; the icons that fly afterwards only sound.
class SellSlot : public engine::Component {
public:
    static constexpr float kIconDelay = 0.1f;

    int LocalID = 0;
    eCurrencyType productType = eCurrencyType::gem;
    int productValue = 0;
    eCurrencyType costType = eCurrencyType::free;
    int costValue = 100;
    engine::Ref<engine::Label> ProductLabel, CostLabel;
    engine::Ref<engine::Image> button, PriceBg, buyBG, productImage;
    std::vector<engine::Color> bgColors;  // by currency value
    std::vector<engine::Color> buylineColor;  // [0] the daily reward, [1] the others
    engine::Color DisabledBgColor{0.6f, 0.6f, 0.6f, 1}, DisablredPriceBgColor{0.5f, 0.5f, 0.5f, 1};
    engine::Ref<engine::SceneObject> dailyRewardTitle;
    std::shared_ptr<engine::Sprite> singleGem, twoGems, thirdGems, checkMark;
    std::vector<engine::Ref<DailyRewardDay>> allDailyRewards;
    std::vector<int> FirstWeekRewards{1, 2, 1, 1, 1, 1, 3};
    std::vector<int> WeekRewards{1, 1, 1, 1, 1, 1, 2};
    std::vector<eSoundClips> allCoins{eSoundClips::Coin_1, eSoundClips::Coin_2, eSoundClips::Coin_3,
                                      eSoundClips::Coin_get};
    // Counts down to the next claim while today's is taken; may be unset.
    engine::Ref<UITimer> timer;

    bool isDailyReward() const { return costType == eCurrencyType::free; }
    int GetRewardQuantity(int Day) const;
    std::shared_ptr<engine::Sprite> GetRewardSprite(int Day) const;
    // Tiles before `value` are drawn claimed, the rest open with their reward.
    void SetDailyReward(int value);
    // false: the disabled look, and the slot takes no taps.
    void SetInteractable(bool isInteractable);
    void DrawData();
    void OnTap();

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;
    void OnEnable() override;

private:
    // Labels, pictures, tiles, the claimed look and the countdown, from what is stored now.
    void Redraw();
    void CalLReward();
    static void PlayCoinSound(const std::vector<eSoundClips>& allCoins);

    engine::Ref<engine::Button> tapButton;
};
