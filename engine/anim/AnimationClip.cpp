/*
 * Finds the key in force by binary search, which needs the keys sorted by time.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

int AnimationClip::KeyAt(const ReferenceTrack& track, float time) {
    if (track.keys.empty()) return -1;
    auto after = std::upper_bound(track.keys.begin(), track.keys.end(), time,
                                  [](float t, const ReferenceKey& k) { return t < k.time; });
    // With keys at 0.5 and 1, time 1 gives index 1, time 0.7 gives 0, and time 0.2 also gives 0.
    return after == track.keys.begin() ? 0 : static_cast<int>(after - track.keys.begin()) - 1;
}

}  // namespace engine
