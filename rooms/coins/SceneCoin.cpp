/*
 * A tap hides the coin at once, the flying icon's callback pays its value, and Landed then lets
 * the pool reuse it. In between, the coin is inactive but not yet free, so its value stays intact.
 */
#include "rooms/coins/SceneCoin.h"

#include "core/effects/ParticleManager.h"
#include "core/sound/SoundManager.h"
#include "core/wallet/Inventory.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Random.h"

void SceneCoin::Fields(engine::FieldBinder& f) {
    f("Value", Value);
    f("Renderer", Renderer);
    f("RandomClips", RandomClips);
}

void SceneCoin::OnEnable() {
    // Draws 0 to 100 and mirrors the coin for 0 to 49, which is 50 of 101 values.
    if (engine::Random::Range(0, 101) >= 50) return;
    engine::Transform& own = object().transform();
    const engine::Vec2 scale = own.localScale();
    own.SetLocalScale({-scale.x, scale.y});
}

void SceneCoin::OnTap() {
    object().SetActive(false);
    const engine::Vec2 position = object().transform().position();
    // The coin may be gone with its scene before the icon lands, so the callback checks a
    // reference first.
    auto land = [self = self<SceneCoin>()] {
        if (self) self->GiveReward();
    };
    if (ParticleManager* icons = ParticleManager::instance.Get()) {
        // The icon service pays at once itself when its icons cannot fly.
        icons->SpawnParticle(icons->transformWorldToCanvas(object()), icons->ParticleSprite(0),
                             ParticleManager::eParticleTarget::coins, land);
    } else {
        land();
    }
    if (!RandomClips.empty()) {
        SoundManager::Play(RandomClips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(RandomClips.size())))]);
    }
    poopTapped(position);
}

void SceneCoin::GiveReward() {
    // Paid before Landed is raised, because the pool's listener sets Value to 0.
    Inventory::AddCoins(Value);
    Landed(*this);
    SoundManager::Play(eSoundClips::Coin_get);
}
