/*
 * Hooks the inherited click sound up at Awake, and warns when the object has no button.
 */
#include "core/sound/ButtonSoundClip.h"

#include "engine/scene/SceneObject.h"
#include "engine/util/Log.h"

void ButtonSoundClip::Awake() {
    if (!PlayOnClicks()) engine::Log::Warning("ButtonSoundClip: '" + object().name() + "' has no button to sound");
}
