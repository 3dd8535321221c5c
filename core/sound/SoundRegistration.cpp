/*
 * Ties the sound components to the names that scene data uses, and lets animations trigger two of
 * them. Both tables are filled by one call, which has to run before a scene or an animation looks
 * a name up.
 */
#include "core/sound/SoundRegistration.h"

#include "core/sound/ButtonSoundClip.h"
#include "core/sound/ButtonSubscribeAndPlay.h"
#include "core/sound/OnEnablePlaySound.h"
#include "core/sound/SoundClip.h"
#include "core/sound/SoundClips.h"
#include "core/sound/SoundManager.h"
#include "core/sound/SubscribeRandomSoundClip.h"
#include "core/sound/SubscribeSoundClip.h"
#include "engine/anim/AnimationHooks.h"
#include "engine/assets/ComponentRegistry.h"

void RegisterSoundComponents() {
    engine::ComponentRegistry::Register<SoundManager>("SoundManager");
    engine::ComponentRegistry::Register<SoundClip>("SoundClip");
    engine::ComponentRegistry::Register<SubscribeSoundClip>("SubscribeSoundClip");
    engine::ComponentRegistry::Register<ButtonSoundClip>("ButtonSoundClip");
    engine::ComponentRegistry::Register<SubscribeRandomSoundClip>("SubscribeRandomSoundClip");
    engine::ComponentRegistry::Register<ButtonSubscribeAndPlay>("ButtonSubscribeAndPlay");
    engine::ComponentRegistry::Register<OnEnablePlaySound>("OnEnablePlaySound");
    engine::ComponentRegistry::Register<SoundClips>("SoundClips");
    // Both hooks share one name but differ in type: SoundClip's takes no argument, while
    // SoundClips' takes the list index.
    engine::AnimationHooks::Register<SoundClip>("PlaySound", &SoundClip::PlaySound);
    engine::AnimationHooks::Register<SoundClips>("PlaySound", &SoundClips::PlaySound);
}
