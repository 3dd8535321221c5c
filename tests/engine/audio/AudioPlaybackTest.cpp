/*
 * Plays clips through audio sources and checks the mixed output sample by sample. Sources reach
 * the audio system through the installed service, world steps move the mixing on, and the
 * recording back end keeps the sound and a journal of commands. Sound is kept only once
 * SetRecording(true) has been called, so a test turns it on before the part it wants to hear. The
 * two tests outside the fixture open the device path instead, one with a driver that does not
 * exist and one with SDL's disk driver.
 */
#include <SDL.h>
#include <stdlib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/util/Services.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::AudioSystem;
using Entry = engine::RecordingAudioBackend::Entry;

// A clip whose every frame says where it is: frame i of n holds (i + 1) / (n + 1) * level.
std::shared_ptr<AudioClip> Ramp(const char* name, int frames, float level) {
    // Adding 1 above and below keeps each frame off zero and off the full level, so silence cannot
    // pass for a frame of the ramp. With 2000 frames at 0.5 the values run from about 0.00025 to
    // 0.49975.
    std::vector<float> samples;
    for (int i = 0; i < frames; ++i) {
        const float v = level * static_cast<float>(i + 1) / static_cast<float>(frames + 1);
        samples.push_back(v);
        samples.push_back(v);
    }
    return std::make_shared<AudioClip>(name, std::move(samples));
}

// The size is doubled because a frame holds a left and a right sample.
std::shared_ptr<AudioClip> Constant(const char* name, int frames, float level) {
    return std::make_shared<AudioClip>(name, std::vector<float>(static_cast<std::size_t>(frames) * 2, level));
}

// The recorder is a plain pointer into the audio system, usable only while that system lives. The
// world is declared first and so destroyed last, after TearDown has already removed the service.
class AudioPlaybackTest : public ::testing::Test {
protected:
    void SetUp() override {
        audio = AudioSystem::OpenRecording();
        engine::Services::Install<AudioSystem>(audio);
        recorder = audio->recording();
        // A fatal failure here keeps the test body from running with a null recorder.
        ASSERT_NE(recorder, nullptr);
    }
    void TearDown() override { engine::Services::Remove<AudioSystem>(); }

    AudioSource* Source(const char* name) { return world.Create(name)->AddComponent<AudioSource>(); }
    // Left channel of recorded frame i.
    float Heard(std::size_t frame) const { return recorder->recorded()[frame * 2]; }
    // Counts from the moment recording was turned on. Heard does no range check, so step the world
    // far enough before asking for a frame.
    std::size_t HeardFrames() const { return recorder->recorded().size() / 2; }

    test::TestWorld world;
    std::shared_ptr<AudioSystem> audio;
    engine::RecordingAudioBackend* recorder = nullptr;
};

TEST_F(AudioPlaybackTest, AScheduledLoopStartsRightAfterTheIntrosLastSample) {
    world.Step(3);  // the clock is somewhere inside a mixing block
    const int introFrames = 2000;
    auto intro = Ramp("Intro", introFrames, 0.5f);
    auto loop = Constant("Loop", 300, -0.25f);
    AudioSource* introSource = Source("IntroSource");
    AudioSource* musicSource = Source("MusicSource");

    // Turned on just before Play, so recorded frame 0 is the intro's first frame whatever the
    // earlier steps played.
    recorder->SetRecording(true);
    introSource->SetClip(intro);
    introSource->Play();
    // The start is an absolute time on the audio clock. No step comes between Play and this
    // reading, so the intro's start and the loop's start are worked out from the same moment.
    const double nextSong = audio->dspTime() + intro->length();
    musicSource->SetClip(loop);
    musicSource->SetLoop(true);
    musicSource->PlayScheduled(nextSong);
    world.Step(6);

    // The checks below read up to frame 2899, so the six steps must have produced more than 2900
    // frames.
    ASSERT_GT(HeardFrames(), static_cast<std::size_t>(introFrames + 900));
    for (int i = 0; i < introFrames; ++i) {
        ASSERT_FLOAT_EQ(Heard(static_cast<std::size_t>(i)), 0.5f * (i + 1) / (introFrames + 1)) << "frame " << i;
    }
    // 900 frames are three passes of the 300-frame loop, so its wrap-around is checked twice as
    // well. The loop is negative and the intro positive: a gap would read 0 and an overlap would
    // read above -0.25.
    for (std::size_t i = introFrames; i < introFrames + 900u; ++i) {
        ASSERT_FLOAT_EQ(Heard(i), -0.25f) << "frame " << i << ": a gap or an overlap at the join";
    }
    EXPECT_TRUE(musicSource->isPlaying());
    EXPECT_FALSE(introSource->isPlaying()) << "the intro's end was reported back";
}

TEST_F(AudioPlaybackTest, OneShotsOverlapAndVolumesMultiply) {
    AudioSource* pool = Source("Pool");
    audio->SetMasterVolume(0.5f);
    recorder->SetRecording(true);
    pool->SetVolume(0.8f);
    pool->PlayOneShot(Constant("Coin_1", 4000, 0.5f), 0.5f);
    pool->PlayOneShot(Constant("Coin_2", 1000, 0.25f), 1.0f);
    world.Step(10);

    // Both coins sound here: 0.5 * 0.8 * (0.25 + 0.25) = 0.2. By frame 2000 the 1000-frame second
    // coin is over, which leaves 0.1, and by frame 5000 both are.
    EXPECT_FLOAT_EQ(Heard(10), 0.5f * 0.8f * (0.5f * 0.5f + 0.25f));
    EXPECT_FLOAT_EQ(Heard(2000), 0.5f * 0.8f * 0.5f * 0.5f);
    EXPECT_FLOAT_EQ(Heard(5000), 0.0f);
    EXPECT_FALSE(pool->isPlaying());

    const auto& plays = recorder->journal();
    ASSERT_GE(plays.size(), 3u);
    // The source's own volume change leaves no entry between this one and the first coin, since
    // nothing was playing yet.
    EXPECT_EQ(plays[0].kind, Entry::Kind::MasterVolume);
    EXPECT_EQ(plays[1].clip, "Coin_1");
    EXPECT_TRUE(plays[1].oneShot);
    // The command carries source volume times shot volume, 0.8 * 0.5. The master volume is not
    // folded in, but applied to the mix.
    EXPECT_FLOAT_EQ(plays[1].volume, 0.4f);
}

TEST_F(AudioPlaybackTest, VolumeAndStopReachWhatAlreadyPlays) {
    AudioSource* music = Source("Music");
    music->SetClip(Constant("Loop", 500, 0.5f));
    music->SetLoop(true);
    recorder->SetRecording(true);
    music->Play();
    world.Step(2);
    music->SetVolume(0.5f);
    world.Step(2);
    music->Stop();
    // The source answers at once, before another step has mixed anything.
    EXPECT_FALSE(music->isPlaying());
    world.Step(2);

    const std::size_t frames = HeardFrames();
    EXPECT_FLOAT_EQ(Heard(100), 0.5f);
    // Two of the six steps ran at each stage, so the middle of the recording lies well inside the
    // stage with the halved volume: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(Heard(frames * 3 / 6 + 100), 0.25f) << "the new volume applies to the looping clip";
    EXPECT_FLOAT_EQ(Heard(frames - 1), 0.0f);
    const Entry& last = recorder->journal().back();
    EXPECT_EQ(last.kind, Entry::Kind::Stop);
}

TEST_F(AudioPlaybackTest, DisablingTheSourceStopsIt) {
    AudioSource* portal = Source("Portal");
    portal->SetClip(Constant("Portal_Loop", 500, 0.5f));
    portal->SetLoop(true);
    portal->Play();
    world.Step(1);
    portal->object().SetActive(false);
    EXPECT_FALSE(portal->isPlaying());
}

TEST(AudioDevice, AMachineWithoutASoundDeviceFallsBackToTheRecordingBackEnd) {
    // Override priority makes the hint win over an SDL_AUDIODRIVER set in the environment. It is
    // reset at the end because hints are shared by the whole process.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-device", SDL_HINT_OVERRIDE);
    engine::LogCapture log;
    auto audio = AudioSystem::OpenDevice();
    EXPECT_NE(audio->recording(), nullptr);
    EXPECT_TRUE(log.ContainsPart("Audio: no sound device"));
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

// A clip's samples are decoded only for a mixer someone hears: a run that keeps no output never
// decodes the clips it plays, yet every voice still ends on time.
TEST_F(AudioPlaybackTest, ClipsAreDecodedOnlyWhenTheirSoundIsKept) {
    int decoded = 0;
    // The clip gets its length up front and its samples from a callback: 1500 frames, hence 3000
    // floats. The callback counts its runs in a local of this test, which has to outlive the clip.
    auto clip = std::make_shared<AudioClip>("Jingle", 1500, [&decoded] {
        ++decoded;
        return std::vector<float>(3000, 0.5f);
    });
    AudioSource* source = Source("Splash");
    source->PlayOneShot(clip);
    world.Step(4);
    EXPECT_EQ(decoded, 0);
    EXPECT_FALSE(source->isPlaying()) << "a silent voice ends when its clip would";

    recorder->SetRecording(true);
    source->PlayOneShot(clip);
    source->PlayOneShot(clip);
    world.Step(1);
    // Two plays share one decode, and as they start together they add up to 0.5 + 0.5 = 1.0 in the
    // first frame.
    EXPECT_EQ(decoded, 1);
    EXPECT_FLOAT_EQ(Heard(0), 1.0f);
}

// SDL's disk driver stands for a sound card: what the device would play lands in a file.
// What the disk driver wrote, as floats; the device may have played silence before the clip came.
std::vector<float> HeardAfterSilence(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<float> heard;
    // Stops at the first incomplete float, so a file still being written can be read. A file that
    // does not exist yet gives an empty result, as does one holding only silence.
    for (float sample; in.read(reinterpret_cast<char*>(&sample), sizeof sample);) heard.push_back(sample);
    const auto sound = std::find_if(heard.begin(), heard.end(), [](float s) { return s != 0.0f; });
    return {sound, heard.end()};
}

TEST(SoundDevice, PlaysTheMixersOutputInTheMixersFormat) {
    test::TempFolder folder;
    const auto file = folder / "sound-device.raw";
    // SDL looks at these variables when it opens the device, so they must be set before
    // OpenDevice.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    std::vector<float> heard;
    {
        auto device = AudioSystem::OpenDevice();
        ASSERT_EQ(device->recording(), nullptr) << "no device opened";
        engine::AudioCommand play;
        // The command goes straight to the audio system, with no world or source component
        // involved.
        play.source = 1;
        play.voice = device->NextVoice();
        play.clip = Constant("Tone", AudioClip::kRate, 0.5f);
        device->Send(play);
        // A loaded machine may take its time: wait for the first 4096 samples of the tone, a while at most.
        for (int waited = 0; waited < 5000 && heard.size() < 4096; waited += 20) {
            SDL_Delay(20);
            heard = HeardAfterSilence(file);
        }
    }
    // Environment variables belong to the whole process, and left in place they would steer later
    // tests to the disk driver.
    for (const char* set : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"}) unsetenv(set);
    heard = HeardAfterSilence(file);  // all of it, now that the closed device has flushed the file
    ASSERT_GE(heard.size(), 4096u);
    EXPECT_FLOAT_EQ(heard[0], 0.5f);
    EXPECT_FLOAT_EQ(heard[4095], 0.5f);
}

}  // namespace
