/*
 * Runs one shop tile, which is either the daily reward or a purchase paid in coins or gems. Redraw
 * fills the labels and colours, and for the daily reward then marks the week's tiles and locks the
 * slot if today is claimed. OnTap pays first, inside a transaction, and plays the flying icons
 * only once the payment is stored. The countdown calls Redraw when it ends, so that the slot can
 * open again.
 */
#include "core/shop/SellSlot.h"

#include <string>

#include "core/effects/ParticleManager.h"
#include "core/localisation/ExtensionMethods.h"
#include "core/localisation/LanguageWizard.h"
#include "core/shop/DailyRewardDay.h"
#include "core/shop/DailyRewardWeek.h"
#include "core/sound/SoundManager.h"
#include "core/wallet/Inventory.h"
#include "core/widgets/UITimer.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PrefStore.h"
#include "engine/store/PrefTransaction.h"
#include "engine/store/TrustedClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"

namespace {

constexpr int kFreeMaterial = 4;

void Pay(eCurrencyType type, int amount) {
    if (type == eCurrencyType::gem) Inventory::AddGem(amount);
    if (type == eCurrencyType::coin) Inventory::AddCoins(amount);
}

void Paint(engine::Image* image, const std::vector<engine::Color>& colors, std::size_t index) {
    // An index past the list leaves the image's colour alone, so a short list is never read out of
    // range.
    if (image && index < colors.size()) image->color = colors[index];
}

}  // namespace

void SellSlot::Fields(engine::FieldBinder& f) {
    f("LocalID", LocalID);
    f("productType", productType);
    f("productValue", productValue);
    f("costType", costType);
    f("costValue", costValue);
    f("ProductLabel", ProductLabel);
    f("CostLabel", CostLabel);
    f("button", button);
    f("PriceBg", PriceBg);
    f("buyBG", buyBG);
    f("productImage", productImage);
    f("bgColors", bgColors);
    f("buylineColor", buylineColor);
    f("DisabledBgColor", DisabledBgColor);
    f("DisablredPriceBgColor", DisablredPriceBgColor);
    f("dailyRewardTitle", dailyRewardTitle);
    f("singleGem", singleGem);
    f("twoGems", twoGems);
    f("thirdGems", thirdGems);
    f("checkMark", checkMark);
    f("allDailyRewards", allDailyRewards);
    f("FirstWeekRewards", FirstWeekRewards);
    f("WeekRewards", WeekRewards);
    f("allCoins", allCoins);
    f("timer", timer);
}

void SellSlot::Awake() {
    // The pressable component is looked up on this object; the field named button is only an
    // image.
    tapButton = engine::RefTo(object().GetComponent<engine::Button>());
    if (tapButton) Listen(tapButton->onClick, [this] { OnTap(); });
    if (timer) timer->TimerFinished = [this] { Redraw(); };
}

// The day may have turned, or the week moved on, while the store was shut.
void SellSlot::OnEnable() { Redraw(); }

int SellSlot::GetRewardQuantity(int Day) const {
    // Days count from 0. The table switches once the first full week is claimed, so the same day
    // can pay differently later.
    const std::vector<int>& table = DailyRewardWeek::FirstWeek() ? FirstWeekRewards : WeekRewards;
    if (Day < 0 || Day >= static_cast<int>(table.size())) {
        engine::Log::Warning("SellSlot: no reward is set for day " + std::to_string(Day) + "; it pays 1");
        return 1;
    }
    return table[Day];
}

std::shared_ptr<engine::Sprite> SellSlot::GetRewardSprite(int Day) const {
    switch (GetRewardQuantity(Day)) {
        case 2: return twoGems;
        case 3: return thirdGems;
        // Catches 1, and also an amount without a picture of its own, such as 5.
        default: return singleGem;
    }
}

void SellSlot::SetDailyReward(int value) {
    for (std::size_t Day = 0; Day < allDailyRewards.size(); ++Day) {
        DailyRewardDay* tile = allDailyRewards[Day].Get();
        if (!tile) continue;
        const int day = static_cast<int>(Day);
        // `value` is how many days are claimed: with 3, tiles 0 to 2 get the check mark and tiles
        // 3 onward show their reward. SetUsed takes true for an open day, hence the false here.
        if (day < value) {
            tile->SetUsed(false, checkMark);
        } else {
            tile->SetUsed(true, GetRewardSprite(day));
        }
    }
}

void SellSlot::SetInteractable(bool isInteractable) {
    if (tapButton) tapButton->interactable = isInteractable;
    // Enabling restores no colours; DrawData paints the normal ones, so it must run before this.
    // In the other order the disabled look would be painted over.
    if (isInteractable) return;
    if (button) button->color = DisabledBgColor;
    if (PriceBg) PriceBg->color = DisablredPriceBgColor;
}

void SellSlot::DrawData() {
    if (isDailyReward()) {
        const int day = DailyRewardWeek::DailyDay();
        productValue = GetRewardQuantity(day);
        if (productImage) productImage->sprite = GetRewardSprite(day);
        if (ProductLabel) ProductLabel->SetText(std::to_string(productValue));
        costValue = 0;
        if (CostLabel) ExtensionMethods::UpdateText(*CostLabel, LanguageWizard::GetGameText(Game::rowIds::General_Free),
                                                    kFreeMaterial);
    } else if (costType == eCurrencyType::coin || costType == eCurrencyType::gem) {
        if (productImage) productImage->sprite = GetRewardSprite(0);
        // Whatever the scene set, this branch sells exactly one unit, and OnTap pays from this
        // same field.
        productValue = 1;
        if (ProductLabel) ProductLabel->SetText("1");
        if (CostLabel) ExtensionMethods::UpdateText(*CostLabel, Inventory::GetEmojiCode(costType) + std::to_string(costValue));
    }
    Paint(button.Get(), bgColors, static_cast<std::size_t>(productType));
    Paint(PriceBg.Get(), bgColors, static_cast<std::size_t>(costType));
    Paint(buyBG.Get(), buylineColor, isDailyReward() ? 0 : 1);
    if (dailyRewardTitle) dailyRewardTitle->SetActive(isDailyReward());
}

void SellSlot::Redraw() {
    DrawData();
    if (!isDailyReward()) return;
    // One reading of the clock serves all three questions, so the tiles, the lock and the
    // countdown cannot disagree around midnight.
    const engine::DateTime now = engine::TrustedTime().Now();
    SetDailyReward(DailyRewardWeek::ClaimedTiles(now));
    const bool claimed = DailyRewardWeek::ClaimedToday(now);
    SetInteractable(!claimed);
    if (!timer) return;
    timer->object().SetActive(claimed);
    if (claimed) timer->InjectDate(DailyRewardWeek::NextClaim(now));
}

void SellSlot::OnTap() {
    if (isDailyReward()) {
        // Read before Claim, which moves the stored day on and may switch the reward table: at day
        // 6 of the first week, a later lookup would be day 0 of the other table.
        const int amount = GetRewardQuantity(DailyRewardWeek::DailyDay());
        const bool gems = productType == eCurrencyType::gem, coins = productType == eCurrencyType::coin;
        if (!DailyRewardWeek::Claim(engine::TrustedTime().Now(), gems ? amount : 0, coins ? amount : 0)) return;
        productValue = amount;
        // CalLReward counts its icons from productValue, and Redraw replaces that with the next
        // day's amount, so the order matters.
        CalLReward();
        Redraw();
        return;
    }
    if (costType != eCurrencyType::coin && costType != eCurrencyType::gem) return;
    // Opened before Spend so the cost and the goods are stored together; a refused Spend returns
    // before anything is paid out.
    engine::PrefTransaction sale(engine::Prefs(), engine::Durability::PowerSafe);
    if (!Inventory::Spend(costType, costValue)) return;
    Pay(productType, productValue);
    if (sale.Commit()) CalLReward();
}

// Every unit is already paid: the icons show it arriving, each with a coin's sound.
void SellSlot::CalLReward() {
    ParticleManager* particles = ParticleManager::instance.Get();
    // Returning here loses only the show; the balance was settled before the call.
    if (!particles || productValue <= 0) return;
    const auto target = productType == eCurrencyType::coin ? ParticleManager::eParticleTarget::coins
                                                           : ParticleManager::eParticleTarget::gems;
    // The callbacks hold a copy of the clip list and not this slot, which may be gone when they
    // run.
    particles->SpawnBunch(productValue, object().transform().position(),
                          particles->ParticleSprite(static_cast<int>(target)), target, kIconDelay,
                          [clips = allCoins] { PlayCoinSound(clips); }, [clips = allCoins] { PlayCoinSound(clips); });
}

// The icons may land after the store has gone.
void SellSlot::PlayCoinSound(const std::vector<eSoundClips>& allCoins) {
    SoundManager* sound = SoundManager::instance.Get();
    if (!sound || allCoins.empty()) return;
    sound->PlaySound(allCoins[engine::Random::Range(0, static_cast<int>(allCoins.size()))], 1);
}
