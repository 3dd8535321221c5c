/*
 * Drives two audio sources through one sequence, so that an intro leads into a loop. PlayAudio
 * starts it, and CloseBFD must end it, since Stop alone does not bring the muted music back.
 */
#include "rooms/BFD_Audio.h"

#include "core/sound/SoundManager.h"
#include "engine/assets/FieldBinder.h"

void BFD_Audio::Fields(engine::FieldBinder& f) {
    f("intro", intro);
    f("loop", loop);
    f("introClip", introClip);
    f("loopClip", loopClip);
    f("endClip", endClip);
    f("Mutes", Mutes);
    f("Delay", Delay);
}

void BFD_Audio::PlayAudio(eSoundClips value) {
    introClip = value;
    // Ending the earlier sequence first keeps its pending loop from starting over the new intro.
    StopSequence(running);
    running = StartSequence(RunBFDAudio());
}

engine::Sequence BFD_Audio::RunBFDAudio() {
    if (intro) intro->Stop();
    if (loop) loop->Stop();
    if (Mutes) {
        if (SoundManager* sound = SoundManager::instance.Get()) sound->MuteBGMusic();
    }
    co_await engine::NextFrame();
    SoundManager* sound = SoundManager::instance.Get();
    if (intro && sound) {
        intro->SetClip(sound->GetSoundClip(introClip));
        intro->SetLoop(false);
        intro->Play();
    }
    co_await engine::Wait(Delay);
    // The manager is fetched again because it may have gone during the wait.
    sound = SoundManager::instance.Get();
    if (loop && sound) {
        loop->SetClip(sound->GetSoundClip(loopClip));
        loop->SetLoop(true);
        loop->Play();
    }
}

void BFD_Audio::Stop() {
    StopSequence(running);
    if (intro) intro->Stop();
    if (loop) loop->Stop();
}

void BFD_Audio::CloseBFD() {
    // Stopping first also cancels a loop still waiting on Delay, which would otherwise start after
    // the ending clip.
    Stop();
    SoundManager* sound = SoundManager::instance.Get();
    if (!sound) return;
    sound->PlaySound(endClip, 1);
    if (Mutes) sound->UnMuteBGMusic();
}
