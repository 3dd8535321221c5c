/*
 * Keeps the sample data at exactly the clip's frame count, whether it was given at once or decoded
 * later.
 */
#include "engine/audio/AudioClip.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> stereoSamples)
    : clipName(std::move(name)), frameCount(static_cast<std::int64_t>(stereoSamples.size() / kChannels)),
      data(std::move(stereoSamples)) {
    // Drops a half frame: 5 samples make 2 frames, so 4 stay.
    data.resize(static_cast<std::size_t>(frameCount) * kChannels);
}

AudioClip::AudioClip(std::string name, std::int64_t frames, Decoder decoder)
    : clipName(std::move(name)), frameCount(frames > 0 ? frames : 0), decode(std::move(decoder)) {}

const std::vector<float>& AudioClip::samples() const {
    if (decode) {
        data = decode();
        // Emptied, so later calls return the held data.
        decode = nullptr;
        data.resize(static_cast<std::size_t>(frameCount) * kChannels);
    }
    return data;
}

}  // namespace engine
