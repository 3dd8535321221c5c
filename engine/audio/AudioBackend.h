#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioCommand.h"

namespace engine {

class AudioMixer;

// Where the mixer's output goes: the sound device, or a virtual clock that records it.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual std::string name() const = 0;
    // Someone hears (or keeps) the mixed output: the clips played need their samples.
    virtual bool HearsOutput() const { return true; }
    // Once a frame on the main thread, `realSeconds` after the previous one.
    virtual void Pump(AudioMixer& /*mixer*/, double /*realSeconds*/) {}
    // Sees every command sent to the mixer.
    virtual void Observe(const AudioCommand& /*command*/, double /*audioTime*/) {}
    virtual void ObserveMasterVolume(float /*volume*/) {}
};

}  // namespace engine
