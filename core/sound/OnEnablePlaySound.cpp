/*
 * Plays its clip on each enable, ducking the music first when `Faded` is set; with no sound
 * manager yet, the sound is dropped.
 */
#include "core/sound/OnEnablePlaySound.h"

#include "core/sound/SoundManager.h"
#include "engine/assets/FieldBinder.h"

void OnEnablePlaySound::Fields(engine::FieldBinder& f) {
    f("clip", clip);
    f("Faded", Faded);
}

void OnEnablePlaySound::OnEnable() {
    SoundManager* sound = SoundManager::instance.Get();
    if (!sound) return;
    if (Faded) {
        sound->PlaySoundMusicFade(clip);
    } else {
        sound->PlaySound(clip, 1);
    }
}
