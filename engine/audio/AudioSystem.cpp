/*
 * Joins the sources, the mixer and one back end. Commands from sources pass through Send to the
 * back end and the mixer's queue; once a frame Update pumps the back end and hands finished voices
 * back to their sources by number. That update hangs on the running world's present stage, which
 * Attach connects when a source registers or sends.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/audio/SoundOutputProbe.h"
#include "engine/audio/WavDecoder.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"
#include "engine/util/Math.h"
#include "engine/util/Services.h"

namespace engine {

std::shared_ptr<AudioSystem> AudioSystem::OpenDevice() {
    // Made without a back end, because opening the device needs the mixer inside the system; one
    // of the branches below sets it.
    auto system = std::make_shared<AudioSystem>(nullptr);
    std::string error;
    std::unique_ptr<SdlAudioBackend> device;
    if (auto nothing = SoundOutputProbe::NothingToPlayOn(SoundOutputProbe::OfThisMachine())) {
        error = *nothing;
    } else {
        device = SdlAudioBackend::Open(system->audioMixer, error);
    }
    if (device) {
        system->audioBackend = std::move(device);
    } else {
        Log::Warning("Audio: no sound device (" + error + "); sounds are mixed silently");
        system->audioBackend = std::make_unique<RecordingAudioBackend>();
    }
    return system;
}

std::shared_ptr<AudioSystem> AudioSystem::OpenRecording() {
    return std::make_shared<AudioSystem>(std::make_unique<RecordingAudioBackend>());
}

AudioSystem* AudioSystem::Get() { return Services::Get<AudioSystem>(); }

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : audioBackend(std::move(backend)) {}

// The device's thread stops before the mixer it feeds goes.
AudioSystem::~AudioSystem() {
    // Sources may outlive the system, so they are made to forget it.
    for (auto& [id, source] : sources) source->Detach();
    audioBackend.reset();
}

std::shared_ptr<AudioClip> AudioSystem::LoadClip(const std::string& file) { return WavDecoder::Open(file); }

double AudioSystem::dspTime() const { return static_cast<double>(audioMixer.clockFrames()) / AudioClip::kRate; }

void AudioSystem::SetMasterVolume(float volume) {
    volume = Clamp01(volume);
    audioMixer.SetMasterVolume(volume);
    audioBackend->ObserveMasterVolume(volume);
}

RecordingAudioBackend* AudioSystem::recording() { return dynamic_cast<RecordingAudioBackend*>(audioBackend.get()); }

void AudioSystem::Update(double realSeconds) {
    // Pumped first, so voices that end while it mixes are reported in this same frame.
    audioBackend->Pump(audioMixer, realSeconds);
    for (const AudioFinished& f : audioMixer.TakeFinished()) {
        auto it = sources.find(f.source);
        if (it != sources.end()) it->second->VoiceFinished(f.voice);
    }
}

// Sources play in the running world: its frames drive the clock and the finish notices.
void AudioSystem::Attach() {
    World* current = World::Current();
    // Connects once per world, and again if the connection was lost.
    if (!current || (current == world && frameEnd.Connected())) return;
    world = current;
    frameEnd = current->stages.present.Connect(
        [this, current] { Update(TicksToSeconds(current->clock().unscaledDeltaTicks)); });
}

std::uint32_t AudioSystem::Register(AudioSource* source) {
    Attach();
    // Numbers count up and are not given again after Unregister, so a late finish notice cannot
    // reach a newer source.
    sources[++lastSource] = source;
    return lastSource;
}

void AudioSystem::Unregister(std::uint32_t id) { sources.erase(id); }

void AudioSystem::Send(AudioCommand command) {
    Attach();
    // Decoded here, on the main thread, and only when someone hears it.
    if (command.kind == AudioCommand::Kind::Play && command.clip && audioBackend->HearsOutput()) {
        // The command holds the clip, which keeps this pointer valid; left null, the voice runs
        // its length in silence.
        command.samples = command.clip->samples().data();
    }
    // Observed before Push, which moves the command away.
    audioBackend->Observe(command, dspTime());
    audioMixer.Push(std::move(command));
}

}  // namespace engine
