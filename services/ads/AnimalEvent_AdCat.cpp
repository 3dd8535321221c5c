/*
 * Runs the ad angel's visit: it is placed at a node, and a tap stores its return time, requests a
 * video and hides it at once. The reward comes later through the callback given to OrvoAds, by
 * which time the angel is already inactive. Coins then fly as icons, or are paid directly when
 * there is no ParticleManager.
 */
#include "services/ads/AnimalEvent_AdCat.h"

#include "core/effects/GameEmmiterController.h"
#include "core/effects/ParticleManager.h"
#include "core/save/DateEvents.h"
#include "core/sound/SoundManager.h"
#include "core/tables/EconomyValues.h"
#include "core/wallet/Inventory.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/store/TimeSpan.h"
#include "engine/store/TrustedClock.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "pets/AnimalEventNode.h"
#include "pets/CatInteractionUI.h"
#include "services/ads/OrvoAds.h"

namespace {

constexpr int kPoofParticles = 4;
constexpr float kCoinIconDelay = 0.1f;

void PayLastIcon() {
    Inventory::AddCoins(engine::Random::Range(EconomyValues::GetPrice(Economy::rowIds::AD_REWARD_MIN),
                                              EconomyValues::GetPrice(Economy::rowIds::AD_REWARD_MAX)));
    SoundManager::Play(eSoundClips::Coin_3);
}

void PaySingleCoin() {
    Inventory::AddCoins(1);
    SoundManager::Play(eSoundClips::Coin_1);
}

}  // namespace

void AnimalEvent_AdCat::OnPointerClick(engine::PointerEventData&) { OnTap(); }

engine::Vec2 AnimalEvent_AdCat::Feet() const { return object().transform().position() - engine::Vec2{0, FeetBelow}; }

void AnimalEvent_AdCat::Spawn(AnimalEventNode& node) {
    object().transform().SetPosition(node.object().transform().position());
    object().SetActive(true);
}

void AnimalEvent_AdCat::Despawn() {
    SoundManager::Play(eSoundClips::Puff_2);
    if (GameEmmiterController* effects = GameEmmiterController::instance.Get()) {
        effects->EmmitAtPosition(eEmitterType::Poof, Feet(), kPoofParticles);
    }
    object().SetActive(false);
}

void AnimalEvent_AdCat::OnTap() {
    // While lastKitty is set the tap does nothing at all: no video is requested and the return
    // time stays as it was.
    if (CatInteractionUI::lastKitty) return;
    engine::Log::Info("AdCat Tapped");
    // Stored before the video is requested, so the wait does not depend on the outcome. A tap at
    // 14:00 stores 17:00.
    DateEvents::UpdateDatePair(AdAngelKey, engine::TrustedTime().Now() + engine::TimeSpan::FromHours(StayAwayHours));
    if (OrvoAds* ads = OrvoAds::instance.Get()) {
        // The callback holds a checked reference, not a bare this: Despawn only deactivates the
        // object, but Destroy may remove it before the video ends, and then no reward is spawned.
        ads->ShowRewardedVideo(e_TypeOfReward::give50Coins, [angel = self<AnimalEvent_AdCat>()] {
            if (angel) angel->SpawnReward();
        });
    } else {
        engine::Log::Warning("AnimalEvent_AdCat: no ads gateway in the scene; no video is shown");
    }
    Despawn();
}

void AnimalEvent_AdCat::Destroy() { engine::Destroy(&object()); }

void AnimalEvent_AdCat::SpawnReward() {
    ParticleManager* particles = ParticleManager::instance.Get();
    if (!particles) {
        engine::Log::Warning("AnimalEvent_AdCat: no reward icons to fly; the coins are paid at once");
        // Starts at 1 to leave one icon for PayLastIcon, so both ways of paying give the same
        // coins.
        for (int i = 1; i < RewardIcons; ++i) PaySingleCoin();
        PayLastIcon();
        return;
    }
    // The icons start on the canvas where the angel's feet show.
    const engine::Vec2 from = particles->transformWorldToCanvas(object());
    particles->SpawnBunch(RewardIcons, from, particles->ParticleSprite(0), ParticleManager::eParticleTarget::coins,
                          kCoinIconDelay, &PayLastIcon, &PaySingleCoin);
}
