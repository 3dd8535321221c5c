/*
 * Plays a clip chosen by its position in a list filled from scene data.
 */
#include "core/sound/SoundClips.h"

#include <string>

#include "core/sound/SoundManager.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Log.h"
#include "engine/util/Math.h"

void SoundClips::Fields(engine::FieldBinder& f) { f("clips", clips); }

void SoundClips::PlaySound(int Index) {
    // The index comes from scene or animation data, so it is checked first: with three clips, 0 to
    // 2 play and 3 only warns.
    const auto slot = engine::SafeIndex(clips.size(), Index);
    if (!slot) {
        engine::Log::Warning("SoundClips: '" + object().name() + "' has no clip at index " + std::to_string(Index) +
                             " (" + std::to_string(clips.size()) + " in the list); nothing played");
        return;
    }
    SoundManager::Play(clips[*slot]);
}
