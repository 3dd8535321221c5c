/*
 * Pays out one chest per stored reward. Both chest methods stop when DailyRewardKey reads as used,
 * roll their amounts and meet in PayChest, which marks the reward used before it pays. Coins and
 * gems then reach Inventory through the callbacks of flying icons, or directly when there is no
 * ParticleManager. ResetSales stores 0, which makes a chest available again.
 */
#include "pets/RozIzaUI.h"

#include "core/ads/RewardedVideos.h"
#include "core/effects/ParticleManager.h"
#include "core/popups/PopUpManager.h"
#include "core/sound/SoundManager.h"
#include "core/wallet/Inventory.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PrefStore.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "pets/RozIzaNotification.h"

namespace {

void PlayRandomCoin() {
    const auto& coins = RozIzaUI::allCoins;
    // Range leaves out its upper bound, so the array's size is never drawn as an index.
    SoundManager::Play(coins[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(coins.size())))]);
}

}  // namespace

void RozIzaUI::Fields(engine::FieldBinder& f) {
    f("stamp", stamp);
    f("dailyNotification", dailyNotification);
    f("storeWindow", storeWindow);
}

void RozIzaUI::OnEnable() {
    Shown();
    const bool used = RewardUsed();
    engine::SetShown(stamp, used);
    SoundManager::Play(used ? eSoundClips::Pop_Open : eSoundClips::BFD_regalo_abierto);
}

bool RozIzaUI::RewardUsed() {
    const engine::PrefStore& prefs = engine::Prefs();
    if (!prefs.HasKey(DailyRewardKey)) return false;
    // A value that is no whole number reads 0 with one fallback and 1 with the other.
    return prefs.GetInt(DailyRewardKey, 0) != 0 || prefs.GetInt(DailyRewardKey, 1) != 0;
}

void RozIzaUI::ResetSales() { engine::Prefs().SetInt(DailyRewardKey, 0); }

void RozIzaUI::GetNormalChest() {
    if (RewardUsed()) return;
    const int coins = engine::Random::Range(100, 150);
    // Draws 0 to 999 and wins on 0 or 1: one gem in 2 of 1000 chests.
    const int gems = engine::Random::Range(0, 1000) <= 1 ? 1 : 0;
    PayChest(coins, gems);
}

void RozIzaUI::GetPremiumChest() {
    if (RewardUsed()) return;
    // The callback runs later, when the window may be gone; the Ref then tests false and nothing
    // is paid.
    engine::Ref<RozIzaUI> window = self<RozIzaUI>();
    RewardedVideos::ShowRewardedVideo(e_TypeOfReward::premiumChest, [window] {
        if (window) window->PremiumChestReward();
    });
}

void RozIzaUI::PremiumChestReward() {
    // Checked again because the normal chest may have been taken since the video was requested.
    if (RewardUsed()) return;
    const int coins = engine::Random::Range(200, 300);
    // 21 of the 100 draws, 0 to 20, win; the inner roll then gives 1 or 2 gems.
    const int gems = engine::Random::Range(0, 100) <= 20 ? engine::Random::Range(1, 3) : 0;
    PayChest(coins, gems);
}

void RozIzaUI::PayChest(int coins, int gems) {
    // Marked before the icons fly, so another chest request during the flight finds the reward
    // used.
    engine::Prefs().SetInt(DailyRewardKey, 1);
    engine::Prefs().DeleteKey(RozIzaNotification::NotifiedKey);
    engine::SetShown(dailyNotification, false);

    ParticleManager* particles = ParticleManager::instance.Get();
    if (!particles) {
        engine::Log::Warning("RozIzaUI: no reward icons to fly; the chest is paid at once");
        TriggerCoinsReward(coins);
        if (gems > 0) TriggerGemsReward(gems);
    } else {
        const engine::Vec2 from = object().transform().position();
        // One callback pays the lump and the other a single coin, for a bunch of five: 120 coins
        // are 116 in the lump and 4 singles. They capture only numbers and call static methods, so
        // they do not need this window, which is hidden below.
        particles->SpawnBunch(
            ChestIcons, from, particles->ParticleSprite(0), ParticleManager::eParticleTarget::coins, 0.1f,
            [coins] { TriggerCoinsReward(coins - (ChestIcons - 1)); }, [] { AddSingleCoin(); });
        // A single icon carries the whole gem count, and a roll of 0 sends none.
        if (gems > 0) {
            particles->SpawnBunch(
                1, from, particles->ParticleSprite(1), ParticleManager::eParticleTarget::gems, 0.1f,
                [gems] { TriggerGemsReward(gems); }, [] { AddSingleReward(); });
        }
    }
    RewardedVideos::CreateMoment("daily_reward");
    object().SetActive(false);
}

void RozIzaUI::OpenGamaStore() {
    if (PopUpManager* popUps = PopUpManager::instance.Get()) popUps->OpenPopUp(storeWindow.Get());
}

void RozIzaUI::TriggerCoinsReward(int value) { Inventory::AddCoins(value); }

void RozIzaUI::TriggerGemsReward(int value) { Inventory::AddGem(value); }

void RozIzaUI::AddSingleCoin() {
    Inventory::AddCoins(1);
    PlayRandomCoin();
}

void RozIzaUI::AddSingleReward() {
    Inventory::AddGem(1);
    PlayRandomCoin();
}
