/*
 * Plays a fixed clip on request, or on clicks once a subclass calls PlayOnClicks.
 */
#include "core/sound/SoundClip.h"

#include "core/sound/SoundManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

void SoundClip::Fields(engine::FieldBinder& f) { f("clip", clip); }

void SoundClip::PlaySound() {
    SoundManager::Play(clip);
}

bool SoundClip::PlayOnClicks() {
    engine::Button* button = object().GetComponent<engine::Button>();
    if (!button) return false;
    // PlaySound is virtual, so a subclass's override is what the click runs.
    Listen(button->onClick, [this] { PlaySound(); });
    return true;
}
