/*
 * Swaps the fixed clip of its base for a random pick from a list; the base's `clip` is still bound
 * but not played here.
 */
#include "core/sound/SubscribeRandomSoundClip.h"

#include "core/sound/SoundManager.h"
#include "engine/assets/FieldBinder.h"
#include "engine/util/Random.h"

void SubscribeRandomSoundClip::Fields(engine::FieldBinder& f) {
    SoundClip::Fields(f);
    f("clips", clips);
}

void SubscribeRandomSoundClip::PlaySound() {
    if (clips.empty()) return;
    const int pick = engine::Random::Range(0, static_cast<int>(clips.size()));
    SoundManager::Play(clips[static_cast<std::size_t>(pick)]);
}
