#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Sound: interleaved stereo float samples at the mixer's rate. A clip read from a file knows its
// length at once and decodes its samples the first time they are asked for, so a run whose sounds
// nobody hears (headless, not recording) never decodes them.
class AudioClip {
public:
    static constexpr int kRate = 48000;
    static constexpr int kChannels = 2;
    using Decoder = std::function<std::vector<float>()>;

    AudioClip(std::string name, std::vector<float> stereoSamples);
    // `frames` long; `decode` gives the samples when they are first asked for, and they are held
    // to that length (cut, or padded with silence).
    AudioClip(std::string name, std::int64_t frames, Decoder decode);

    const std::string& name() const { return clipName; }
    // Decodes on the first call. Main thread: the mixer gets them with the command that plays them.
    const std::vector<float>& samples() const;
    std::int64_t frames() const { return frameCount; }
    // Seconds.
    float length() const { return static_cast<float>(static_cast<double>(frames()) / kRate); }

private:
    std::string clipName;
    std::int64_t frameCount = 0;
    mutable Decoder decode;  // until the samples are there
    mutable std::vector<float> data;
};

}  // namespace engine
