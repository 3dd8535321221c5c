/*
 * Pays coins as their icons land, not as they are sent. Both public methods go through Fly, which
 * hands ParticleManager one callback for the last icon and one for the others.
 */
#include "rooms/reveal/GiftCoins.h"

#include <cstddef>
#include <functional>

#include "core/effects/ParticleManager.h"
#include "core/sound/SoundManager.h"
#include "core/tables/EconomyValues.h"
#include "core/wallet/Inventory.h"
#include "engine/util/Random.h"

namespace {

constexpr float kBetweenIcons = 0.1f;

std::function<void()> OneCoin(bool jingle) {
    return [jingle] {
        Inventory::AddCoins(1);
        // Picks index 0 to 3, so allCoins needs at least four clips.
        if (jingle) SoundManager::Play(GiftCoins::allCoins[static_cast<std::size_t>(engine::Random::Range(0, 4))]);
    };
}

void Fly(int icons, engine::Vec2 from, std::function<void()> last, std::function<void()> each) {
    ParticleManager* particles = ParticleManager::instance.Get();
    // With no icons or no ParticleManager neither callback runs, so nothing is paid.
    if (icons <= 0 || !particles) return;
    particles->SpawnBunch(icons, from, particles->ParticleSprite(0), ParticleManager::eParticleTarget::coins, kBetweenIcons,
                          std::move(last), std::move(each));
}

}  // namespace

void GiftCoins::FlyTripReward(int icons, engine::Vec2 from, bool jingle) {
    Fly(icons, from,
        [icons] {
            const int total = engine::Random::Range(EconomyValues::GetPrice(Economy::rowIds::CAT_TRAVELREWARD_MIN),
                                                    EconomyValues::GetPrice(Economy::rowIds::CAT_TRAVEREWARD_MAX));
            // The other icons pay one coin each and the last pays the rest: with 4 icons and a
            // total of 20, three pay 1 each and the last pays 17. This needs a total of at least
            // icons - 1.
            Inventory::AddCoins(total - (icons - 1));
        },
        OneCoin(jingle));
}

void GiftCoins::FlyCoinEach(int icons, engine::Vec2 from, bool jingle) { Fly(icons, from, OneCoin(jingle), OneCoin(jingle)); }
