#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SdlMixerDevice.h"

namespace engine {

// The sound device: SDL_mixer plays our mixer through its music hook on the audio thread.
class SdlAudioBackend : public AudioBackend {
public:
    // Nothing when there is no sound device.
    static std::unique_ptr<SdlAudioBackend> Open(AudioMixer& mixer, std::string& error);

    std::string name() const override { return "sdl"; }

private:
    explicit SdlAudioBackend(std::unique_ptr<SdlMixerDevice> device) : device(std::move(device)) {}
    std::unique_ptr<SdlMixerDevice> device;
};

}  // namespace engine
