#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// Reads a WAV file into the mixer's format (48 kHz float stereo). It needs no sound device, so a
// run without one never starts an audio thread to load its clips.
class WavDecoder {
public:
    // Nothing, with an error line naming the file, when it is missing or not audio.
    static std::shared_ptr<AudioClip> Decode(const std::string& file);
};

}  // namespace engine
