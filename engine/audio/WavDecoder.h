#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Reads a WAV file into the mixer's format (48 kHz float stereo). It needs no sound device, so a
// run without one never starts an audio thread to load its clips.
class WavDecoder {
public:
    // The clip, its length from the file's header and its samples decoded when first asked for
    // (a file the header does not tell the length of is decoded now). Nothing, with an error line
    // naming the file, when it is missing or not audio.
    static std::shared_ptr<AudioClip> Open(const std::string& file);
    // Every sample of the file now; nothing, with that error line, when it is missing or not audio.
    static std::optional<std::vector<float>> DecodeSamples(const std::string& file);
};

}  // namespace engine
