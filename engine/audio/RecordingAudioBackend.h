#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// No sound device: the mixer runs on the main thread on a virtual clock that follows real frame
// time. It notes every play, stop and volume, and keeps the mixed output while asked to, so tests
// can read what would have been heard, sample by sample.
class RecordingAudioBackend : public AudioBackend {
public:
    struct Entry {
        enum class Kind { Play, Stop, Volume, Loop, MasterVolume };
        Kind kind;
        std::string clip;  // Play
        std::uint32_t source = 0;
        float volume = 1;  // Play (source volume times the one-shot's), Volume, MasterVolume
        bool loop = false;
        bool oneShot = false;
        double time = 0;        // the audio clock when it was asked
        double startTime = -1;  // Play: a scheduled start, -1 for at once
    };


    std::string name() const override { return "recording"; }
    // Only while recording: what no one keeps plays silently, undecoded.
    bool HearsOutput() const override { return recording; }
    void Pump(AudioMixer& mixer, double realSeconds) override;
    void Observe(const AudioCommand& command, double audioTime) override;
    void ObserveMasterVolume(float volume) override;

    // Mixes `frames` frames at once, whatever the frame time.
    void MixFrames(AudioMixer& mixer, std::int64_t frames);

    const std::vector<Entry>& journal() const { return entries; }
    // Output is kept from the moment recording starts (interleaved stereo), with the clips played
    // from then on.
    void SetRecording(bool on) { recording = on; }
    const std::vector<float>& recorded() const { return output; }

private:
    std::vector<Entry> entries;
    std::vector<float> output;
    std::vector<float> block;
    bool recording = false;
    double owedFrames = 0;  // fractions of a frame carried between frames
};

}  // namespace engine
