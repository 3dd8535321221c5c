#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/sound/eSoundClips.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"

// The game scene's one sound service. Effects play by clip id on a pool of sources that grows to
// the most ever playing together; the music is an intro joined to its loop on the audio clock; the
// music ducks under some effects and goes quiet for the reveals' own tunes. The player's master
// volume ("MUSIC_LEVEL") and effects switch ("MUTED") live in the preference store.
class SoundManager : public engine::Component {
public:
    // Seconds between asking for the music and its first sample: both the intro and the loop
    // then start on the audio clock, sample-exact.
    static constexpr double kMusicStartLead = 0.05;

    // The first manager to start; callers null-check, since sounds asked for before it are lost.
    static inline engine::Ref<SoundManager> instance;

    // One slot per clip id, in id order; an empty slot is filled from "AudioClips/" on first use.
    std::vector<std::shared_ptr<engine::AudioClip>> Clips;
    engine::Ref<engine::AudioSource> IntroSource;
    engine::Ref<engine::AudioSource> MusicSource;
    std::shared_ptr<engine::AudioClip> IntroMusicClip;
    std::shared_ptr<engine::AudioClip> MainLoopClip;
    std::shared_ptr<engine::AudioClip> ShedMusicClip;

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;
    void Start() override;

    // Effects. A clip id outside the ids is warned about and plays nothing.
    void PlaySound(eSoundClips clip, float volume);
    // The effect at full volume on the scene's manager; lost when there is none.
    static void Play(eSoundClips clip);
    // One of the clips, drawn at random, at full volume.
    static void PlayAnyOf(std::span<const eSoundClips> clips);
    // The effect at full volume, with the music ducked under it.
    void PlaySoundMusicFade(eSoundClips clip);
    // For sources of their own: the slot's clip, else a fresh load that is not kept.
    std::shared_ptr<engine::AudioClip> GetSoundClip(eSoundClips clip);
    void MuteSound();
    void UnMuteSound();
    bool muted() const { return Muted; }

    // Music.
    void PlayMusic();
    void PlayIntroMusic();
    void MuteBGMusic();
    void UnMuteBGMusic();
    void FadeMusicOut();

    // The master volume of every sound, effects included.
    float GetMusicVolume();
    void SetMusicVolume(float value);
    void ResetMusic();

    std::size_t idleSources() const { return Sources.size(); }

private:
    void LoadClip(std::size_t slot);
    engine::Ref<engine::AudioSource> GetSource();
    engine::Ref<engine::AudioSource> CreateSource();
    // The music source takes the volume and the intro follows it.
    void SetMusicSourcesVolume(float volume);
    // Ends the running duck or fade-out; a duck gives the music back its volume.
    void StopMusicFade();
    float StoredMusicLevel(float whenAbsent);

    engine::Sequence PlayClipOnSource(engine::Ref<engine::AudioSource> source,
                                      std::shared_ptr<engine::AudioClip> clip, float volume);
    engine::Sequence StartMusic();
    engine::Sequence DuckMusic(float delay);
    engine::Sequence FadeOut();

    std::vector<engine::Ref<engine::AudioSource>> Sources;  // a stack: the last one back goes out first
    bool Muted = false;
    float musicVolume = 0;       // what MuteBGMusic silenced
    bool musicMuted = false;
    std::optional<float> unduckedVolume;  // the music's volume while a duck runs
    engine::SequenceHandle FadeMusicNum;
    engine::SequenceHandle musicStart;
};
