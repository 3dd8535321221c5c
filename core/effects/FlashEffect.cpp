/*
 * Shows an image for two frames while a sound plays. Start hides the image and publishes the
 * component; both entry points then switch the image on and leave the sound and the switching off
 * to FlashOff.
 */
#include "core/effects/FlashEffect.h"

#include "core/sound/SoundManager.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Log.h"

void FlashEffect::Fields(engine::FieldBinder& f) { f("spriteIMG", spriteIMG); }

void FlashEffect::Start() {
    if (!spriteIMG) spriteIMG = engine::RefTo(object().GetComponent<engine::Image>());
    // Scene data cannot switch a component off, and the flash is only on while it flashes.
    if (spriteIMG) spriteIMG->SetEnabled(false);
    instance = self<FlashEffect>();
}

engine::Sequence FlashEffect::MakeFlashCo() {
    if (spriteIMG) spriteIMG->SetEnabled(true);
    co_await FlashOff();
}

void FlashEffect::MakeFlash() {
    if (spriteIMG) spriteIMG->SetEnabled(true);
    StartSequence(FlashOff());
}

engine::Sequence FlashEffect::FlashOff() {
    engine::Log::Info("FLASHING SOUND");
    SoundManager::Play(eSoundClips::Share);
    // Without these waits the image would go off again before a frame had passed.
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    if (spriteIMG) spriteIMG->SetEnabled(false);
}
