#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// SDL_mixer opened in the mixer's format (48 kHz float stereo, no changes allowed, so SDL converts
// for the device).
class SdlMixerDevice {
public:
    // Nothing when the device does not open; `error` tells why.
    static std::unique_ptr<SdlMixerDevice> Open(const char* driver, std::string& error);
    ~SdlMixerDevice();
    SdlMixerDevice(const SdlMixerDevice&) = delete;
    SdlMixerDevice& operator=(const SdlMixerDevice&) = delete;

private:
    SdlMixerDevice() = default;
};

}  // namespace engine
