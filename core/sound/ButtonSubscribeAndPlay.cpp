/*
 * Plays one clip through the sound service whenever the button on the same object is clicked.
 */
#include "core/sound/ButtonSubscribeAndPlay.h"

#include "core/sound/SoundManager.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Log.h"

void ButtonSubscribeAndPlay::Fields(engine::FieldBinder& f) {
    f("clip", clip);
    f("button", button);
}

void ButtonSubscribeAndPlay::Awake() {
    // The lookup overwrites whatever the scene bound to `button`, so a button on another object is
    // not used.
    button = engine::RefTo(object().GetComponent<engine::Button>());
    if (!button) {
        engine::Log::Warning("ButtonSubscribeAndPlay: '" + object().name() + "' has no button to sound");
        return;
    }
    Listen(button->onClick, [this] { PlaySound(); });
}

void ButtonSubscribeAndPlay::PlaySound() {
    SoundManager::Play(clip);
}
