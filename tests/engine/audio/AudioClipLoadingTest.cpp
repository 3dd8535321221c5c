#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/assets/AssetRoots.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/audio/AudioSystem.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"

namespace {

namespace fs = std::filesystem;
using engine::AudioClip;
using engine::AudioSystem;

fs::path GeneratedClips() { return engine::AssetRoots::ForRunningProgram({}).back() / "AudioClips"; }

class AudioClipLoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterAudioComponents();
        engine::Services::Install<AudioSystem>(audio);
    }
    void TearDown() override {
        engine::Services::Remove<AudioSystem>();
        engine::Resources::Reset();
    }
    std::shared_ptr<AudioSystem> audio = AudioSystem::OpenRecording();
};

TEST_F(AudioClipLoadingTest, ClipsLoadByResourcePathInTheMixersFormat) {
    auto bell = engine::Resources::Load<AudioClip>("AudioClips/Bell");
    ASSERT_TRUE(bell);
    EXPECT_EQ(bell->name(), "Bell");
    EXPECT_GT(bell->length(), 0.5f);
    EXPECT_LT(bell->length(), 5.0f);
    EXPECT_EQ(bell->samples().size() % 2, 0u);
}

// Headless runs and tests have no sound device: loading a clip opens none, so no audio thread
// runs (and none has to end at quit).
TEST_F(AudioClipLoadingTest, ClipsLoadWithoutOpeningTheSoundSystem) {
    ASSERT_TRUE(engine::Resources::Load<AudioClip>("AudioClips/Bell"));
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST_F(AudioClipLoadingTest, AMissingOrNonAudioFileIsAnErrorNamingIt) {
    const fs::path junk = fs::temp_directory_path() / "mirth-not-audio.wav";
    std::ofstream(junk) << "this is text, not a sound";
    for (const std::string& file : {std::string("/nowhere/Gone.wav"), junk.string()}) {
        engine::LogCapture log;
        EXPECT_EQ(audio->LoadClip(file), nullptr);
        EXPECT_TRUE(log.ContainsPart("Audio clip '" + file + "' is missing or not audio")) << file;
    }
    fs::remove(junk);
}

// Every clip the game names is there, short, audible, and unlike every other.
TEST_F(AudioClipLoadingTest, EveryGeneratedClipIsAudibleShortAndDistinct) {
    std::map<std::string, std::string> seen;  // a fingerprint of the sound -> its clip
    int count = 0;
    for (const auto& entry : fs::directory_iterator(GeneratedClips())) {
        if (entry.path().extension() != ".wav") continue;
        ++count;
        auto clip = audio->LoadClip(entry.path().string());
        ASSERT_TRUE(clip) << entry.path();
        EXPECT_LT(clip->length(), 10.0f) << clip->name();
        double energy = 0;
        std::string fingerprint;
        const auto& s = clip->samples();
        for (std::size_t i = 0; i < s.size(); ++i) {
            energy += s[i] * s[i];
            if (i % 997 == 0) fingerprint += std::to_string(std::lround(s[i] * 1000)) + ",";
        }
        fingerprint += std::to_string(s.size());
        EXPECT_GT(std::sqrt(energy / static_cast<double>(s.size())), 0.01) << clip->name() << " is silent";
        auto [it, added] = seen.emplace(fingerprint, clip->name());
        EXPECT_TRUE(added) << clip->name() << " sounds like " << it->second;
    }
    EXPECT_EQ(count, 138);
    for (const char* name : {"Potal_Open", "COIN_BOUNCE_3", "MIRTHHOOFS_MUSIC_INTRO", "MIRTHHOOFS_MUSIC_LOOP",
                             "Logo_VL_Melodia", "BFD_LOOP", "BFD_LOOP_END", "MH_VOX_HEY_2", "WASH_4"}) {
        EXPECT_TRUE(fs::exists(GeneratedClips() / (std::string(name) + ".wav"))) << name;
    }
}

}  // namespace
