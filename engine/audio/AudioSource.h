#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSystem;

// Plays clips through the game's mixer: one main clip (looping or not, started now or at a time on
// the audio clock) and any number of overlapping one-shots. Volume and looping apply at once, also
// to what already plays. Disabling the source stops it.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    void SetClip(std::shared_ptr<AudioClip> clip) { mainClip = std::move(clip); }
    const std::shared_ptr<AudioClip>& clip() const { return mainClip; }
    void SetVolume(float volume);
    float volume() const { return sourceVolume; }
    void SetLoop(bool loop);
    bool loop() const { return looping; }
    bool playOnAwake = false;

    // Starts the clip from its beginning, replacing the main clip if it plays.
    void Play();
    // Starts the clip exactly at `dspTime` on the audio clock (at once if that has passed).
    void PlayScheduled(double dspTime);
    // Plays a clip over whatever plays, at the source's volume times `volumeScale`.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    // Stops the clip and the one-shots.
    void Stop();
    // Something still sounds (or waits for its scheduled start).
    bool isPlaying() const { return !voices.empty(); }

    void Fields(FieldBinder& fields) override;
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    // From the audio system.
    void VoiceFinished(std::uint64_t voice);
    void Detach();

private:
    AudioSystem* Bound();
    void Start(std::shared_ptr<AudioClip> clip, float scale, bool oneShot, std::int64_t startFrame);

    std::shared_ptr<AudioClip> mainClip;
    float sourceVolume = 1;
    bool looping = false;
    std::uint64_t mainVoice = 0;
    std::vector<std::uint64_t> voices;
    AudioSystem* system = nullptr;
    std::uint32_t id = 0;
};

}  // namespace engine
