/*
 * Follows sound clips from disk into the engine: lookup by resource path, refusal of unusable
 * files, frame counts for a damaged header, and a sweep over the generated clip folder. The
 * fixture installs a recording audio system as the shared service before each test and takes it
 * out afterwards. Some tests go through the resource loader, others call LoadClip on that same
 * system with a plain file path. The sweep also decodes each file separately, so the length a clip
 * reports is compared with the sound itself.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/assets/AssetRoots.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/WavDecoder.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"

namespace {

namespace fs = std::filesystem;
using engine::AudioClip;
using engine::AudioSystem;

// Takes the last of the asset roots, so the list must not be empty and the generated clips must
// live under its final entry.
fs::path GeneratedClips() { return engine::AssetRoots::ForRunningProgram({}).back() / "AudioClips"; }

class AudioClipLoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterAudioComponents();
        engine::Services::Install<AudioSystem>(audio);
    }
    void TearDown() override {
        // The service goes first, but the fixture's own pointer still keeps the audio system alive
        // while the resources are reset.
        engine::Services::Remove<AudioSystem>();
        engine::Resources::Reset();
    }
    // Opened as the fixture is constructed, so it is ready when SetUp installs it.
    std::shared_ptr<AudioSystem> audio = AudioSystem::OpenRecording();
};

TEST_F(AudioClipLoadingTest, ClipsLoadByResourcePathInTheMixersFormat) {
    auto bell = engine::Resources::Load<AudioClip>("AudioClips/Bell");
    ASSERT_TRUE(bell);
    EXPECT_EQ(bell->name(), "Bell");
    EXPECT_GT(bell->length(), 0.5f);
    EXPECT_LT(bell->length(), 5.0f);
    // Samples are interleaved left and right, so an odd count would mean half a frame.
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
    // The unnamed stream closes at the end of this statement, so the text is on disk before
    // LoadClip reads it.
    std::ofstream(junk) << "this is text, not a sound";
    // The two ways to fail, no file at all and a file that is not sound, must both give null and
    // the same message.
    for (const std::string& file : {std::string("/nowhere/Gone.wav"), junk.string()}) {
        // A new capture for each file keeps the first file's message from satisfying the second
        // check.
        engine::LogCapture log;
        EXPECT_EQ(audio->LoadClip(file), nullptr);
        EXPECT_TRUE(log.ContainsPart("Audio clip '" + file + "' is missing or not audio")) << file;
    }
    fs::remove(junk);
}

// A cut-off file whose header claims far more sound than it holds is as long as what it holds.
TEST_F(AudioClipLoadingTest, AHeaderClaimingMoreThanTheFileHoldsCountsTheFilesBytes) {
    const fs::path cut = fs::temp_directory_path() / "mirth-cut-off.wav";
    {
        std::ofstream out(cut, std::ios::binary);
        // Writes the lowest byte first, as WAV files need: 8000 is 0x1F40, so put(8000, 2) writes
        // 0x40 and then 0x1F.
        auto put = [&](std::uint32_t value, int bytes) {
            for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i) & 0xFF));
        };
        out << "RIFF";
        put(0xFFFFFFF0u, 4);
        out << "WAVEfmt ";
        put(16, 4);
        put(1, 2);                 // plain samples
        put(1, 2);                 // mono
        put(AudioClip::kRate, 4);  // at the mixer's rate
        // Bytes per second: one channel of 2-byte samples. The next two fields give the 2 bytes
        // per frame and the 16 bits per sample, and must agree with it.
        put(AudioClip::kRate * 2, 4);
        put(2, 2);
        put(16, 2);
        out << "data";
        // Claims 4,294,967,232 bytes of sound, while the loop below writes only 100 samples of 2
        // bytes, 200 bytes in all.
        put(0xFFFFFFC0u, 4);
        for (int i = 0; i < 100; ++i) put(8000, 2);
    }
    auto clip = audio->LoadClip(cut.string());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->frames(), 100);
    // The mono input is spread over two channels, so 100 frames become 200 samples.
    EXPECT_EQ(clip->samples().size(), 200u);
    fs::remove(cut);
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
        // The length read from the header is the decoded one, to the frame.
        const auto decoded = engine::WavDecoder::DecodeSamples(entry.path().string());
        ASSERT_TRUE(decoded) << clip->name();
        EXPECT_EQ(static_cast<std::size_t>(clip->frames()) * AudioClip::kChannels, decoded->size()) << clip->name();
        double energy = 0;
        std::string fingerprint;
        const auto& s = clip->samples();
        for (std::size_t i = 0; i < s.size(); ++i) {
            energy += s[i] * s[i];
            // The step is odd, so the picks alternate between the two channels (0, 997, 1994).
            // Each is rounded to thousandths: 0.1234 adds "123,".
            if (i % 997 == 0) fingerprint += std::to_string(std::lround(s[i] * 1000)) + ",";
        }
        // The sample count tells apart clips that agree at the picked points but differ in length.
        fingerprint += std::to_string(s.size());
        // Root mean square loudness. A clip with no samples gives 0 / 0, which is not a number and
        // fails this comparison too.
        EXPECT_GT(std::sqrt(energy / static_cast<double>(s.size())), 0.01) << clip->name() << " is silent";
        auto [it, added] = seen.emplace(fingerprint, clip->name());
        // When the fingerprint is already there, emplace keeps the old entry, so the message names
        // both clips.
        EXPECT_TRUE(added) << clip->name() << " sounds like " << it->second;
    }
    // An exact count, to be changed whenever a generated clip is added or removed.
    EXPECT_EQ(count, 138);
    for (const char* name : {"Potal_Open", "COIN_BOUNCE_3", "MIRTHHOOFS_MUSIC_INTRO", "MIRTHHOOFS_MUSIC_LOOP",
                             "Logo_VL_Melodia", "BFD_LOOP", "BFD_LOOP_END", "MH_VOX_HEY_2", "WASH_4"}) {
        EXPECT_TRUE(fs::exists(GeneratedClips() / (std::string(name) + ".wav"))) << name;
    }
}

}  // namespace
