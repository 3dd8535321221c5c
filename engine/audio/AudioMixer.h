#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/audio/AudioCommand.h"

namespace engine {

// The one mixer of the game: every source's voices summed into the output, started sample-exactly
// on the audio clock. Mix runs on the audio thread (or the main thread of the recording back end);
// commands reach it through a briefly locked queue and finished voices come back the same way.
class AudioMixer {
public:
    void Push(AudioCommand command);
    std::vector<AudioFinished> TakeFinished();

    // The first frame of the next block to be mixed: a clip played now starts exactly there.
    std::int64_t clockFrames() const;
    void SetMasterVolume(float volume) { master.store(volume); }
    float masterVolume() const { return master.load(); }

    // Fills `frames` stereo frames (interleaved floats) and moves the clock past them.
    void Mix(float* out, int frames);

private:
    struct Voice {
        std::uint32_t source;
        std::uint64_t id;
        std::shared_ptr<const AudioClip> clip;  // keeps the samples alive
        const float* samples;                   // null: silent
        float volume, scale;
        bool loop, oneShot;
        std::int64_t startFrame;
        std::int64_t position = 0;  // frames into the clip
    };
    void Apply(const AudioCommand& command, std::int64_t blockStart);

    mutable std::mutex lock;
    std::vector<AudioCommand> pending;
    std::vector<AudioFinished> finished;
    std::int64_t nextFrame = 0;  // guarded by lock

    std::vector<AudioCommand> taken;  // audio side only
    std::vector<Voice> voices;
    std::atomic<float> master{1.0f};
};

}  // namespace engine
