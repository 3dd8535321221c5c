#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The sound device: SDL's audio thread pulls our mixer's output, in the mixer's format (48 kHz
// float stereo; SDL converts for the device).
class SdlAudioBackend : public AudioBackend {
public:
    // Nothing when there is no sound device; `error` tells why.
    static std::unique_ptr<SdlAudioBackend> Open(AudioMixer& mixer, std::string& error);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    std::string name() const override { return "sdl"; }

private:
    explicit SdlAudioBackend(SDL_AudioDeviceID device) : device(device) {}
    SDL_AudioDeviceID device;
};

}  // namespace engine
