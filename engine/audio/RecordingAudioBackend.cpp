/*
 * Runs the mixer without a sound device, turning elapsed seconds into frames mixed on the calling
 * thread, and writes commands down as journal entries. Pump works out how many frames are due and
 * passes them to MixFrames, while Observe and ObserveMasterVolume just append to the journal.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <cmath>

#include "engine/audio/AudioMixer.h"

namespace engine {

void RecordingAudioBackend::Pump(AudioMixer& mixer, double realSeconds) {
    // The negated test also turns away NaN, which would otherwise stay in owedFrames for good.
    if (!(realSeconds > 0)) return;
    owedFrames += realSeconds * AudioClip::kRate;
    // Whole frames are mixed and the fraction is carried, so the clock does not drift: at 48000 a
    // second, three calls of 0.00001 s owe 1.44 frames, of which 1 is mixed and 0.44 kept.
    const auto frames = static_cast<std::int64_t>(std::floor(owedFrames));
    owedFrames -= static_cast<double>(frames);
    MixFrames(mixer, frames);
}

void RecordingAudioBackend::MixFrames(AudioMixer& mixer, std::int64_t frames) {
    constexpr std::int64_t kBlock = 1024;
    block.resize(kBlock * AudioClip::kChannels);
    while (frames > 0) {
        const std::int64_t n = std::min(frames, kBlock);
        mixer.Mix(block.data(), static_cast<int>(n));
        // The last block can be short, and what lies beyond its n frames is not part of this mix.
        if (recording) output.insert(output.end(), block.begin(), block.begin() + n * AudioClip::kChannels);
        frames -= n;
    }
}

void RecordingAudioBackend::Observe(const AudioCommand& c, double audioTime) {
    Entry e{};
    e.source = c.source;
    e.time = audioTime;
    switch (c.kind) {
        case AudioCommand::Kind::Play:
            e.kind = Entry::Kind::Play;
            e.clip = c.clip ? c.clip->name() : std::string();
            e.volume = c.volume * c.scale;
            e.loop = c.loop;
            e.oneShot = c.oneShot;
            // A negative start frame means at once; frame 24000 becomes 0.5 s.
            e.startTime = c.startFrame < 0 ? -1.0 : static_cast<double>(c.startFrame) / AudioClip::kRate;
            break;
        case AudioCommand::Kind::Stop:
            e.kind = Entry::Kind::Stop;
            break;
        case AudioCommand::Kind::SetVolume:
            e.kind = Entry::Kind::Volume;
            e.volume = c.volume;
            break;
        case AudioCommand::Kind::SetLoop:
            e.kind = Entry::Kind::Loop;
            e.loop = c.loop;
            break;
    }
    entries.push_back(std::move(e));
}

void RecordingAudioBackend::ObserveMasterVolume(float volume) {
    Entry e{};
    e.kind = Entry::Kind::MasterVolume;
    e.volume = volume;
    entries.push_back(std::move(e));
}

}  // namespace engine
