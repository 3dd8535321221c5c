#pragma once

#include <array>

#include "core/sound/eSoundClips.h"
#include "engine/util/Math.h"

// The coins a strip gift pays as it opens: `icons` coin icons fly to the coin counter from `from`
// (on the icons' canvas), each early one paying a coin (with a coin sound when `jingle`), and the
// last one the rest of a trip reward rolled from the economy, so the bunch pays that reward in all.
// No icons, or no icons' service, pays nothing.
namespace GiftCoins {

// A coin icon's sounds, one at random.
inline constexpr std::array<eSoundClips, 4> allCoins{eSoundClips::Coin_1, eSoundClips::Coin_2, eSoundClips::Coin_3,
                                                     eSoundClips::Coin_get};

void FlyTripReward(int icons, engine::Vec2 from, bool jingle);
// Icons that pay one coin each, the last one too.
void FlyCoinEach(int icons, engine::Vec2 from, bool jingle);

}  // namespace GiftCoins
