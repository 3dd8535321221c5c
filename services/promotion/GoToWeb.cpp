/*
 * Opens a web page on request and pays a one-time reward when the player returns. OpenWebPage sets
 * `clicked` if the preference under `rewardPref` is still 0; the next resume reaches
 * OnApplicationPause(false), which calls GiveReward. That writes the preference and clears
 * `clicked` before paying, so later visits pay nothing more. Coins and gems each go to the wallet
 * first, then get a flying icon and a sound.
 */
#include "services/promotion/GoToWeb.h"

#include "core/effects/ParticleManager.h"
#include "core/sound/SoundManager.h"
#include "core/wallet/Inventory.h"
#include "engine/assets/FieldBinder.h"
#include "engine/platform/Browser.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PrefStore.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"

namespace {

void FlyIcon(const engine::SceneObject& from, int sprite, ParticleManager::eParticleTarget target) {
    // The icon is decoration: without a particle manager it is skipped, and the wallet has already
    // been credited.
    if (ParticleManager* particles = ParticleManager::instance.Get()) {
        particles->SpawnBunch(1, from.transform().position(), particles->ParticleSprite(sprite), target, 0.1f, {}, {});
    }
}

}  // namespace

void GoToWeb::Fields(engine::FieldBinder& f) {
    f("webpage", webpage);
    f("hasReward", hasReward);
    f("rewardPref", rewardPref);
    f("totalReward", totalReward);
    // "type" names a component in scene data.
    f("currency", type);
    f("toHide", toHide);
}

void GoToWeb::Start() {
    // The stored flag outlives the run, so a reward paid in an earlier session keeps its badge
    // hidden.
    if (hasReward && toHide && engine::Prefs().GetInt(rewardPref) != 0) toHide->SetActive(false);
}

void GoToWeb::OnApplicationPause(bool paused) {
    if (!paused && clicked) GiveReward();
}

void GoToWeb::OpenWebPage() {
    if (auto* browser = engine::Services::Get<engine::Browser>()) {
        browser->Open(webpage);
    } else {
        engine::Log::Warning("GoToWeb: no browser; the page does not open.");
    }
    // `clicked` is not saved, while the flag stays 0 until payment, so a player who quits before
    // returning can still earn the reward with another visit.
    if (hasReward && engine::Prefs().GetInt(rewardPref) == 0) clicked = true;
}

void GoToWeb::GiveReward() {
    engine::Prefs().SetInt(rewardPref, 1);
    clicked = false;
    if (toHide) toHide->SetActive(false);
    if (type == eCurrencyType::gem) {
        GiveGems(totalReward);
    } else if (type == eCurrencyType::coin) {
        GiveCoins(totalReward);
    }
}

void GoToWeb::GiveCoins(int value) {
    Inventory::AddCoins(value);
    FlyIcon(object(), 0, ParticleManager::eParticleTarget::coins);
    SoundManager::Play(eSoundClips::Coin_1);
}

void GoToWeb::GiveGems(int value) {
    Inventory::AddGem(value);
    FlyIcon(object(), 1, ParticleManager::eParticleTarget::gems);
    SoundManager::Play(eSoundClips::Coin_2);
}
