#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Decoded sound: interleaved stereo float samples at the mixer's rate.
class AudioClip {
public:
    static constexpr int kRate = 48000;
    static constexpr int kChannels = 2;

    AudioClip(std::string name, std::vector<float> stereoSamples)
        : clipName(std::move(name)), data(std::move(stereoSamples)) {
        data.resize(data.size() / kChannels * kChannels);
    }

    const std::string& name() const { return clipName; }
    const std::vector<float>& samples() const { return data; }
    std::int64_t frames() const { return static_cast<std::int64_t>(data.size() / kChannels); }
    // Seconds.
    float length() const { return static_cast<float>(static_cast<double>(frames()) / kRate); }

private:
    std::string clipName;
    std::vector<float> data;
};

}  // namespace engine
