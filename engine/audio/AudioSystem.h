#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"
#include "engine/util/Event.h"

namespace engine {

class AudioSource;
class RecordingAudioBackend;
class World;

// The game's audio: one mixer, a back end, the listener's master volume and the audio clock.
// Installed in the service locator; sources find it there. Finished voices are reported to their
// sources once a frame, at the end of the frame of the world that runs.
class AudioSystem {
public:
    // The sound device; a machine without one gets the recording back end, with a warning.
    static std::shared_ptr<AudioSystem> OpenDevice();
    // Headless runs and tests: the recording back end on its virtual clock.
    static std::shared_ptr<AudioSystem> OpenRecording();
    static AudioSystem* Get();

    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Decodes a sound file; nothing, with an error line naming it, when it is missing or not audio.
    std::shared_ptr<AudioClip> LoadClip(const std::string& file);

    // Seconds on the audio clock: samples mixed / rate. A clip played now starts at this time.
    double dspTime() const;

    // The listener's volume, 0..1, over every sound.
    void SetMasterVolume(float volume);
    float masterVolume() const { return audioMixer.masterVolume(); }

    // Drains finished voices and, headless, moves the virtual clock on.
    void Update(double realSeconds);

    // The recording back end, or null on a sound device.
    RecordingAudioBackend* recording();

    // Sources and their commands.
    std::uint32_t Register(AudioSource* source);
    void Unregister(std::uint32_t id);
    std::uint64_t NextVoice() { return ++lastVoice; }
    void Send(AudioCommand command);

private:
    void Attach();

    std::unique_ptr<AudioBackend> audioBackend;
    AudioMixer audioMixer;
    std::unordered_map<std::uint32_t, AudioSource*> sources;
    std::uint32_t lastSource = 0;
    std::uint64_t lastVoice = 0;
    World* world = nullptr;
    Connection frameEnd;
};

}  // namespace engine
