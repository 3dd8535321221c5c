#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

// What the main thread asks of the mixer. Sources are numbered; a voice is one playing clip.
struct AudioCommand {
    enum class Kind { Play, Stop, SetVolume, SetLoop };
    Kind kind = Kind::Play;
    std::uint32_t source = 0;
    std::uint64_t voice = 0;                // Play; Stop: that voice only (0: all of the source)
    std::shared_ptr<const AudioClip> clip;  // Play
    const float* samples = nullptr;         // Play: the clip's decoded samples; null plays silence
    float volume = 1;                       // Play (the source's), SetVolume
    float scale = 1;                        // Play: a one-shot's own volume
    bool loop = false;                      // Play, SetLoop
    bool oneShot = false;                   // Play: loop and later volume changes leave it alone
    std::int64_t startFrame = -1;           // Play: on the audio clock; -1 at once
};

// A voice that ran out, for the main thread.
struct AudioFinished {
    std::uint32_t source = 0;
    std::uint64_t voice = 0;
};

}  // namespace engine
