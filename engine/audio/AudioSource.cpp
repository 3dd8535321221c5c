/*
 * Keeps a source's settings and the numbers of its unfinished voices, and turns calls into
 * commands for the installed audio system. Registration is lazy: Bound joins the current system on
 * first use and moves over when another is installed. Play, PlayScheduled and PlayOneShot all go
 * through Start; a voice leaves the list when the source stops it or VoiceFinished reports its
 * end.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FieldBinder.h"
#include "engine/audio/AudioSystem.h"
#include "engine/util/Log.h"
#include "engine/util/Math.h"

namespace engine {

// The old pointer can still be called on a change, since a system detaches its sources before it
// goes. Voice numbers belong to the system that gave them, so they are dropped.
AudioSystem* AudioSource::Bound() {
    AudioSystem* current = AudioSystem::Get();
    if (current != system) {
        if (system) system->Unregister(id);
        voices.clear();
        mainVoice = 0;
        system = current;
        id = system ? system->Register(this) : 0;
    }
    if (!system) {
        static bool warned = false;
        if (!warned) Log::Warning("Audio: no audio system is installed; sources stay silent");
        warned = true;
    }
    return system;
}

AudioSource::~AudioSource() {
    if (system) system->Unregister(id);
}

// Does not call Unregister: the system's destructor calls this while walking its sources, which
// must not change meanwhile.
void AudioSource::Detach() {
    system = nullptr;
    id = 0;
    voices.clear();
    mainVoice = 0;
}

void AudioSource::SetVolume(float volume) {
    sourceVolume = Clamp01(volume);
    if (!voices.empty() && Bound()) {
        system->Send({.kind = AudioCommand::Kind::SetVolume, .source = id, .volume = sourceVolume});
    }
}

void AudioSource::SetLoop(bool loop) {
    looping = loop;
    if (!voices.empty() && Bound()) system->Send({.kind = AudioCommand::Kind::SetLoop, .source = id, .loop = loop});
}

void AudioSource::Start(std::shared_ptr<AudioClip> clip, float scale, bool oneShot, std::int64_t startFrame) {
    if (!clip || !Bound()) return;
    const std::uint64_t voice = system->NextVoice();
    AudioCommand play{.kind = AudioCommand::Kind::Play,
                      .source = id,
                      .voice = voice,
                      .clip = std::move(clip),
                      .volume = sourceVolume,
                      .scale = scale,
                      .loop = !oneShot && looping,
                      .oneShot = oneShot,
                      .startFrame = startFrame};
    if (!oneShot) {
        if (mainVoice != 0) {
            system->Send({.kind = AudioCommand::Kind::Stop, .source = id, .voice = mainVoice});
            std::erase(voices, mainVoice);
        }
        mainVoice = voice;
    }
    voices.push_back(voice);
    system->Send(std::move(play));
}

void AudioSource::Play() { Start(mainClip, 1, false, -1); }

void AudioSource::PlayScheduled(double dspTime) {
    // 1.5 seconds is frame 72000; zero, negative or non-finite times start at once.
    const double frame = std::round(dspTime * AudioClip::kRate);
    Start(mainClip, 1, false, std::isfinite(frame) && frame > 0 ? static_cast<std::int64_t>(frame) : -1);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    Start(std::move(clip), Clamp01(volumeScale), true, -1);
}

void AudioSource::Stop() {
    if (voices.empty()) return;
    // The voice number is left at 0, which stops all of this source's voices.
    if (Bound()) system->Send({.kind = AudioCommand::Kind::Stop, .source = id});
    voices.clear();
    mainVoice = 0;
}

void AudioSource::VoiceFinished(std::uint64_t voice) {
    std::erase(voices, voice);
    if (voice == mainVoice) mainVoice = 0;
}

void AudioSource::Fields(FieldBinder& f) {
    f("clip", mainClip);
    f("volume", sourceVolume);
    f("loop", looping);
    f("playOnAwake", playOnAwake);
}

void AudioSource::Awake() {
    // Fields binds the volume without SetVolume's clamp, so it is limited here before Play uses
    // it.
    sourceVolume = Clamp01(sourceVolume);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    Stop();
    // Comes before Detach, which forgets the id.
    if (system) system->Unregister(id);
    Detach();
}

}  // namespace engine
