#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/sound/SoundManager.h"
#include "core/sound/SoundRegistration.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/store/MemoryPrefStore.h"
#include "engine/time/Time.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"
#include "support/TestWorld.h"

namespace sound_test {

using Entry = engine::RecordingAudioBackend::Entry;
inline constexpr engine::Ticks kFrame = 100'000;  // 0.1 s frames keep the waits easy to count

// A sound manager on its own object with its two music sources, over a store in memory and the
// recording audio back end.
class SoundFixture : public ::testing::Test {
protected:
    SoundFixture() {
        engine::StaticState::ResetAll();
        engine::Services::Install<engine::PrefStore>(prefs);
        engine::Services::Install<engine::AudioSystem>(audio);
        engine::RegisterAudioComponents();
        RegisterSoundComponents();
    }
    ~SoundFixture() override {
        engine::Services::RemoveAll();
        engine::StaticState::ResetAll();
    }

    // Created and started (its first frame has run).
    SoundManager& Manager() {
        if (!sound) {
            engine::SceneObject* object = world.Create("SoundManager");
            sound = object->AddComponent<SoundManager>();
            intro = world.Create("Intro", object)->AddComponent<engine::AudioSource>();
            music = world.Create("Music", object)->AddComponent<engine::AudioSource>();
            sound->IntroSource = engine::RefTo(intro);
            sound->MusicSource = engine::RefTo(music);
            Step();
        }
        return *sound;
    }

    // A clip of one level throughout, `frames` long.
    static std::shared_ptr<engine::AudioClip> Clip(std::string name, std::int64_t frames, float level = 0.25f) {
        const auto samples = static_cast<std::size_t>(frames) * engine::AudioClip::kChannels;
        return std::make_shared<engine::AudioClip>(std::move(name), std::vector<float>(samples, level));
    }
    static std::int64_t Frames(double seconds) {
        return static_cast<std::int64_t>(seconds * engine::AudioClip::kRate + 0.5);
    }
    // Puts a clip of `seconds` in the slot of `id`.
    void Give(eSoundClips id, double seconds) {
        Manager().Clips[static_cast<std::size_t>(id)] = Clip(std::string(SoundClipName(id)), Frames(seconds));
    }

    void Step(int frames = 1) { world.Step(frames, kFrame); }

    engine::RecordingAudioBackend& recording() { return *audio->recording(); }
    // The plays asked for since the last Forget.
    std::vector<Entry> Plays() const {
        std::vector<Entry> plays;
        const auto& journal = audio->recording()->journal();
        for (std::size_t i = forgotten; i < journal.size(); ++i) {
            if (journal[i].kind == Entry::Kind::Play) plays.push_back(journal[i]);
        }
        return plays;
    }
    void Forget() { forgotten = audio->recording()->journal().size(); }
    std::vector<std::string> PlayedClips() const {
        std::vector<std::string> names;
        for (const Entry& e : Plays()) names.push_back(e.clip);
        return names;
    }
    // The pool: every source on the manager's own object.
    std::size_t PoolSize() const { return sound->object().GetComponents<engine::AudioSource>().size(); }

    engine::LogCapture log;
    std::shared_ptr<engine::MemoryPrefStore> prefs = std::make_shared<engine::MemoryPrefStore>();
    std::shared_ptr<engine::AudioSystem> audio = engine::AudioSystem::OpenRecording();
    test::TestWorld world;
    SoundManager* sound = nullptr;
    engine::AudioSource* intro = nullptr;
    engine::AudioSource* music = nullptr;
    std::size_t forgotten = 0;
};

}  // namespace sound_test
