#include "core/sound/SoundManager.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/assets/FieldBinder.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PrefStore.h"
#include "engine/util/Log.h"
#include "engine/util/Math.h"
#include "engine/util/Random.h"

namespace {

constexpr const char* kMusicLevel = "MUSIC_LEVEL";
constexpr const char* kMuted = "MUTED";
constexpr int kStartingSources = 3;
constexpr float kStartLevel = 0.8f;   // a first run's master volume
constexpr float kAskedLevel = 0.7f;   // what an absent level reads as when asked for
constexpr float kDuckDelay = 1.3f;

std::optional<std::size_t> CheckedSlot(eSoundClips clip) {
    const auto slot = SoundClipSlot(clip);
    if (!slot) {
        engine::Log::Warning("SoundManager: clip id " + std::to_string(static_cast<int>(clip)) +
                             " is out of range (0 to " + std::to_string(kSoundClipCount - 1) + "); nothing played");
    }
    return slot;
}

std::shared_ptr<engine::AudioClip> LoadFromResources(std::size_t slot) {
    return engine::Resources::Load<engine::AudioClip>(
        "AudioClips/" + std::string(SoundClipName(static_cast<eSoundClips>(slot))));
}

}  // namespace

void SoundManager::Fields(engine::FieldBinder& f) {
    f("Clips", Clips);
    f("IntroSource", IntroSource);
    f("MusicSource", MusicSource);
    f("IntroMusicClip", IntroMusicClip);
    f("MainLoopClip", MainLoopClip);
    f("ShedMusicClip", ShedMusicClip);
}

void SoundManager::Awake() {
    if (Clips.size() < kSoundClipCount) Clips.resize(kSoundClipCount);
}

void SoundManager::Start() {
    if (!instance) instance = self<SoundManager>();
    for (int i = 0; i < kStartingSources; ++i) Sources.push_back(CreateSource());
    engine::PrefStore& prefs = engine::Prefs();
    if (prefs.HasKey(kMuted)) Muted = prefs.GetInt(kMuted) != 0;
    ResetMusic();
}

// Effects

void SoundManager::PlaySound(eSoundClips clip, float volume) {
    if (Muted) return;
    const auto slot = CheckedSlot(clip);
    if (!slot) return;
    LoadClip(*slot);
    engine::Ref<engine::AudioSource> source = GetSource();
    if (!source) return;
    if (!Clips[*slot]) {
        Sources.push_back(source);
        return;
    }
    StartSequence(PlayClipOnSource(source, Clips[*slot], volume));
}

void SoundManager::Play(eSoundClips clip) {
    if (SoundManager* sound = instance.Get()) sound->PlaySound(clip, 1);
}

void SoundManager::PlayAnyOf(std::span<const eSoundClips> clips) {
    if (clips.empty()) return;
    Play(clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))]);
}

engine::Sequence SoundManager::PlayClipOnSource(engine::Ref<engine::AudioSource> source,
                                                std::shared_ptr<engine::AudioClip> clip, float volume) {
    const float length = clip->length();
    source->SetVolume(volume);
    source->PlayOneShot(clip);
    // Real time: a paused game still gets its sources back.
    co_await engine::WaitReal(length);
    if (!source) co_return;
    source->Stop();
    Sources.push_back(source);
}

void SoundManager::PlaySoundMusicFade(eSoundClips clip) {
    const auto slot = CheckedSlot(clip);
    if (!slot) return;
    LoadClip(*slot);
    // Music silenced for a reveal stays silent: a duck would bring it back under the reveal.
    if (!musicMuted) {
        StopMusicFade();
        FadeMusicNum = StartSequence(DuckMusic(kDuckDelay));
    }
    PlaySound(clip, 1);
}

std::shared_ptr<engine::AudioClip> SoundManager::GetSoundClip(eSoundClips clip) {
    const auto slot = CheckedSlot(clip);
    if (!slot) return nullptr;
    return Clips[*slot] ? Clips[*slot] : LoadFromResources(*slot);
}

void SoundManager::MuteSound() {
    Muted = true;
    engine::Prefs().SetInt(kMuted, 1);
}

void SoundManager::UnMuteSound() {
    Muted = false;
    engine::Prefs().SetInt(kMuted, 0);
}

void SoundManager::LoadClip(std::size_t slot) {
    if (!Clips[slot]) Clips[slot] = LoadFromResources(slot);
}

engine::Ref<engine::AudioSource> SoundManager::GetSource() {
    if (Sources.empty()) Sources.push_back(CreateSource());
    engine::Ref<engine::AudioSource> source = Sources.back();
    Sources.pop_back();
    return source;
}

// A new source is silent until asked: no looping, no play on start, volume 1.
engine::Ref<engine::AudioSource> SoundManager::CreateSource() {
    return engine::RefTo(object().AddComponent<engine::AudioSource>());
}

// Music

void SoundManager::PlayMusic() {
    // Music that already plays goes on: a second start never lays the intro over the loop.
    if (musicStart.running() || (MusicSource && MusicSource->isPlaying())) return;
    if (!IntroSource || !MusicSource) {
        engine::Log::Warning("SoundManager: IntroSource or MusicSource is not set; no music");
        return;
    }
    musicStart = StartSequence(StartMusic());
}

engine::Sequence SoundManager::StartMusic() {
    engine::AudioSystem* audio = engine::AudioSystem::Get();
    if (!audio) co_return;
    IntroSource->SetClip(IntroMusicClip);
    // Both halves go on the audio clock, a moment ahead, so neither waits on a mixer block.
    const double introStart = audio->dspTime() + SoundManager::kMusicStartLead;
    IntroSource->PlayScheduled(introStart);
    // Counted in samples, so the loop lands on the sample after the intro's last.
    const double introLength =
        IntroMusicClip ? static_cast<double>(IntroMusicClip->frames()) / engine::AudioClip::kRate : 0.0;
    const double nextSong = introStart + introLength;
    // Scheduling up to a second ahead leaves room for a slow frame.
    while ((audio = engine::AudioSystem::Get()) && audio->dspTime() + 1.0 < nextSong) {
        co_await engine::NextFrame();
    }
    if (!MusicSource) co_return;
    MusicSource->SetClip(MainLoopClip);
    MusicSource->SetLoop(true);
    MusicSource->PlayScheduled(nextSong);
}

void SoundManager::PlayIntroMusic() {
    if (!MusicSource) return;
    MusicSource->SetClip(ShedMusicClip);
    MusicSource->SetLoop(true);
    MusicSource->Play();
}

void SoundManager::MuteBGMusic() {
    // A second mute keeps the volume of the first: unmuting gives back the music as it was.
    if (!musicMuted) {
        if (unduckedVolume) StopMusicFade();
        musicVolume = MusicSource ? MusicSource->volume() : 0.0f;
        musicMuted = true;
    }
    SetMusicSourcesVolume(0);
}

void SoundManager::UnMuteBGMusic() {
    if (musicMuted) {
        SetMusicSourcesVolume(musicVolume);
        musicMuted = false;
    }
    if (MusicSource) MusicSource->Play();
}

void SoundManager::FadeMusicOut() {
    StopMusicFade();
    FadeMusicNum = StartSequence(FadeOut());
}

// The effect sounds over music at the master level less 0.6, which rises back in two steps.
engine::Sequence SoundManager::DuckMusic(float delay) {
    unduckedVolume = MusicSource ? MusicSource->volume() : 0.0f;
    SetMusicSourcesVolume(GetMusicVolume() - 0.6f);
    co_await engine::Wait(delay);
    SetMusicSourcesVolume(GetMusicVolume() - 0.4f);
    co_await engine::Wait(0.1f);
    SetMusicSourcesVolume(GetMusicVolume() - 0.2f);
    co_await engine::Wait(0.1f);
    SetMusicSourcesVolume(*unduckedVolume);
    unduckedVolume.reset();
}

// Runs until the master volume is 0, holding the music down once it has reached silence.
engine::Sequence SoundManager::FadeOut() {
    for (engine::AudioSystem* audio; (audio = engine::AudioSystem::Get()) && audio->masterVolume() > 0;) {
        if (MusicSource) SetMusicSourcesVolume(MusicSource->volume() - 0.01f);
        co_await engine::NextFixedStep();
    }
}

void SoundManager::StopMusicFade() {
    StopSequence(FadeMusicNum);
    if (unduckedVolume) {
        SetMusicSourcesVolume(*unduckedVolume);
        unduckedVolume.reset();
    }
}

void SoundManager::SetMusicSourcesVolume(float volume) {
    volume = engine::Clamp01(volume);
    if (MusicSource) MusicSource->SetVolume(volume);
    if (IntroSource) IntroSource->SetVolume(volume);
}

// Volume

float SoundManager::GetMusicVolume() { return StoredMusicLevel(kAskedLevel); }

void SoundManager::SetMusicVolume(float value) {
    engine::Prefs().SetFloat(kMusicLevel, value);
    if (engine::AudioSystem* audio = engine::AudioSystem::Get()) audio->SetMasterVolume(value);
    if (IntroSource && MusicSource) IntroSource->SetVolume(MusicSource->volume());
}

// Also the start-up's: a first run gets 0.8.
void SoundManager::ResetMusic() {
    const float level = StoredMusicLevel(kStartLevel);
    if (engine::AudioSystem* audio = engine::AudioSystem::Get()) audio->SetMasterVolume(level);
}

// An absent level is written with the default; so is a stored value that is no volume.
float SoundManager::StoredMusicLevel(float whenAbsent) {
    engine::PrefStore& prefs = engine::Prefs();
    if (const auto stored = prefs.Value(kMusicLevel)) {
        const auto* level = std::get_if<float>(&*stored);
        if (level && *level >= 0.0f && *level <= 1.0f) return *level;
        engine::Log::Warning(
            "SoundManager: the stored \"MUSIC_LEVEL\" is not a volume from 0 to 1; the default is used");
    }
    prefs.SetFloat(kMusicLevel, whenAbsent);
    return whenAbsent;
}
