/*
 * Checks the background music: the intro that runs into a loop without a gap, repeated starts,
 * mutes, ducking under an effect and the fade-out. The Music tests mostly use clips of one
 * constant level, so the recorded samples or the journal show which clip sounded and when. The
 * Ducking tests follow the volume of the music and intro sources frame by frame, apart from the
 * master volume. Levels in the prefs must be stored before the manager is created, because it
 * reads them at its start.
 */
#include <algorithm>

#include "SoundFixture.h"

namespace sound_test {
namespace {

class Music : public SoundFixture {
protected:
    // The music at full master volume, an intro of `introFrames` at 0.25 and a loop at 0.5.
    void SetUpMusic(std::int64_t introFrames) {
        // With the master volume at 1 the recorded samples equal the clip levels, which lets the
        // tests compare 0.25 and 0.5 exactly.
        prefs->SetFloat("MUSIC_LEVEL", 1);
        Manager().IntroMusicClip = Clip("intro", introFrames, 0.25f);
        sound->MainLoopClip = Clip("loop", Frames(0.5), 0.5f);
    }
    std::vector<Entry> PlaysOf(const std::string& clip) const {
        std::vector<Entry> plays = Plays();
        std::erase_if(plays, [&](const Entry& e) { return e.clip != clip; });
        return plays;
    }
};

TEST_F(Music, TheLoopStartsOnTheSampleAfterTheIntrosLast) {
    const std::int64_t introFrames = Frames(2.5) + 7;  // not a whole number of mixer blocks or frames
    SetUpMusic(introFrames);
    // The sample on which the intro should begin, rounded to the nearest. It has to be worked out
    // before any step, since the audio clock moves on with the frames.
    const auto start = static_cast<std::int64_t>(
        (audio->dspTime() + SoundManager::kMusicStartLead) * engine::AudioClip::kRate + 0.5);
    // Samples of silence between the start of the recording and the start of the intro; recorded
    // index 0 stands for the clock's present time.
    const std::int64_t lead = start - static_cast<std::int64_t>(audio->dspTime() * engine::AudioClip::kRate + 0.5);
    recording().SetRecording(true);
    sound->PlayMusic();
    Step(40);

    const std::vector<float>& out = recording().recorded();
    // Two interleaved channels, hence the factor 2. The check also guards the unchecked indexing
    // in frameAt, which reads the first channel.
    ASSERT_GE(out.size(), static_cast<std::size_t>(lead + introFrames + Frames(1.2)) * 2);
    auto frameAt = [&](std::int64_t f) { return out[static_cast<std::size_t>(lead + f) * 2]; };
    for (std::int64_t f = 0; f < introFrames; ++f) {
        if (frameAt(f) != 0.25f) FAIL() << "intro frame " << f << " reads " << frameAt(f);
    }
    // 1.2 s over a loop of 0.5 s passes its end twice, so a gap at the wrap would show as well as
    // one at the join.
    for (std::int64_t f = introFrames; f < introFrames + Frames(1.2); ++f) {
        if (frameAt(f) != 0.5f) FAIL() << "frame " << f << " after the intro reads " << frameAt(f);
    }

    const std::vector<Entry> loops = PlaysOf("loop");
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_TRUE(loops[0].loop);
    EXPECT_DOUBLE_EQ(loops[0].startTime, static_cast<double>(start + introFrames) / engine::AudioClip::kRate);
    // Asked for in the frame that came within a second of the intro's end, not before.
    EXPECT_LT(loops[0].time, loops[0].startTime);
    // The loop is asked for with at most 1 s left and more than 0.9 s left, which pins it to a
    // single frame of 0.1 s.
    EXPECT_GE(loops[0].time + 1.0, loops[0].startTime);
    EXPECT_LT(loops[0].time + 1.0 - 0.1, loops[0].startTime);
}

// The lead and the 0.6 s intro together end within a second, so PlayMusic must schedule the loop
// itself: no frame is stepped before the check.
TEST_F(Music, AnIntroUnderASecondHasItsLoopScheduledAtOnce) {
    SetUpMusic(Frames(0.6));
    const double start = audio->dspTime();
    sound->PlayMusic();
    const std::vector<Entry> loops = PlaysOf("loop");
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_DOUBLE_EQ(loops[0].time, start);
    EXPECT_DOUBLE_EQ(loops[0].startTime, start + SoundManager::kMusicStartLead + 0.6);
}

TEST_F(Music, ASecondStartLeavesTheMusicThatPlaysAlone) {
    SetUpMusic(Frames(2.5));
    sound->PlayMusic();
    Step(5);
    sound->PlayMusic();  // during the intro
    // 3.5 s in all, well past the 2.5 s intro, so the next start meets the loop.
    Step(30);
    ASSERT_TRUE(music->isPlaying());
    sound->PlayMusic();  // over the loop
    Step(5);
    EXPECT_EQ(PlaysOf("intro").size(), 1u);
    EXPECT_EQ(PlaysOf("loop").size(), 1u);

    // Once the music has stopped, a start plays it from its intro again.
    music->Stop();
    sound->PlayMusic();
    EXPECT_EQ(PlaysOf("intro").size(), 2u);
}

TEST_F(Music, UnMutingAfterTwoMutesGivesBackTheVolumeOfBeforeAndRestartsTheLoop) {
    SetUpMusic(Frames(0.5));
    sound->PlayMusic();
    Step(10);
    music->SetVolume(0.9f);
    sound->MuteBGMusic();
    // The second mute finds the volume at 0 and must not save that over the 0.9 remembered by the
    // first.
    sound->MuteBGMusic();
    EXPECT_EQ(music->volume(), 0);
    EXPECT_EQ(intro->volume(), 0);

    // Drops the loop's first, scheduled play, so that only the restart is counted.
    Forget();
    sound->UnMuteBGMusic();
    EXPECT_FLOAT_EQ(music->volume(), 0.9f);
    EXPECT_FLOAT_EQ(intro->volume(), 0.9f);
    const std::vector<Entry> restarts = PlaysOf("loop");
    ASSERT_EQ(restarts.size(), 1u);
    EXPECT_EQ(restarts[0].startTime, -1);  // at once, from its beginning
}

TEST_F(Music, AnUnMuteWithoutAMuteLeavesTheVolumeAlone) {
    Manager();
    music->SetVolume(0.6f);
    sound->UnMuteBGMusic();
    EXPECT_FLOAT_EQ(music->volume(), 0.6f);
}

class Ducking : public SoundFixture {
protected:
    // The level goes in first because Give creates and starts the manager.
    void SetUp() override {
        prefs->SetFloat("MUSIC_LEVEL", 0.5f);
        Give(eSoundClips::Share, 0.2);
    }
    void ExpectMusic(float volume) {
        EXPECT_NEAR(music->volume(), volume, 1e-6);
        EXPECT_NEAR(intro->volume(), volume, 1e-6);
    }
};

TEST_F(Ducking, TheMusicDropsUnderTheEffectRisesInStepsAndIsGivenBack) {
    sound->PlaySoundMusicFade(eSoundClips::Share);
    EXPECT_EQ(PlayedClips(), std::vector<std::string>{"Share"});
    EXPECT_FLOAT_EQ(Plays()[0].volume, 1);
    ExpectMusic(0);  // 0.5 - 0.6, held at silence
    Step(12);
    ExpectMusic(0);
    Step(1);  // 1.3 s
    ExpectMusic(0.1f);
    Step(1);
    ExpectMusic(0.3f);
    Step(1);
    ExpectMusic(1);
    EXPECT_FLOAT_EQ(audio->masterVolume(), 0.5f);
    Step(20);
    ExpectMusic(1);
}

TEST_F(Ducking, ADuckCutShortStillGivesTheMusicBack) {
    struct Case {
        const char* name;
        void (*cut)(SoundManager&);
        float afterCut;  // the music's volume right after the cut
    } cases[] = {
        {"a second duck", [](SoundManager& s) { s.PlaySoundMusicFade(eSoundClips::Share); }, 0},
        {"a mute and an unmute", [](SoundManager& s) { s.MuteBGMusic(); s.UnMuteBGMusic(); }, 0.8f},
        {"a fade-out", [](SoundManager& s) { s.FadeMusicOut(); }, 0.79f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        music->SetVolume(0.8f);
        sound->PlaySoundMusicFade(eSoundClips::Share);
        Step(13);
        ExpectMusic(0.1f);
        c.cut(*sound);
        ExpectMusic(c.afterCut);
        sound->SetMusicVolume(0);  // ends a fade-out
        // Longer than the 1.5 s of a whole duck, so the second duck has finished too.
        Step(20);
        // A lower bound, since the fade-out case may rest at 0.79 and the others at 0.8.
        EXPECT_GE(music->volume(), 0.79f - 1e-6f);
        sound->SetMusicVolume(0.5f);
    }
}

TEST_F(Ducking, MusicMutedForARevealStaysSilentThroughADuck) {
    music->SetVolume(0.7f);
    sound->MuteBGMusic();
    sound->PlaySoundMusicFade(eSoundClips::Share);
    EXPECT_EQ(PlayedClips(), std::vector<std::string>{"Share"});
    // Twenty frames outlast the duck, so neither its rising steps nor its final restore may break
    // the mute.
    for (int frame = 0; frame < 20; ++frame) {
        Step(1);
        ExpectMusic(0);
    }
    sound->UnMuteBGMusic();
    ExpectMusic(0.7f);
}

TEST_F(Ducking, WithEffectsMutedTheMusicStillPlaysAndStillDucks) {
    sound->MuteSound();
    sound->IntroMusicClip = Clip("intro", Frames(2));
    sound->PlayMusic();
    sound->PlaySoundMusicFade(eSoundClips::Share);
    // The muted effect leaves no play in the journal, yet the duck below still happens.
    EXPECT_EQ(PlayedClips(), std::vector<std::string>{"intro"});
    ExpectMusic(0);
}

// Each fixed step takes 0.01 off, the first inside FadeMusicOut itself: 1 becomes 0.99, and five
// more steps in one frame give 0.94.
TEST_F(Music, AFadeOutLowersTheMusicEveryFixedStepUntilTheMasterVolumeIsZero) {
    Manager();
    sound->FadeMusicOut();
    EXPECT_NEAR(music->volume(), 0.99f, 1e-6);
    Step(1);  // five fixed steps
    EXPECT_NEAR(music->volume(), 0.94f, 1e-5);
    EXPECT_NEAR(intro->volume(), 0.94f, 1e-5);
    Step(30);
    EXPECT_EQ(music->volume(), 0);
    // Still running at silence: it keeps the music down while the master volume is up.
    music->SetVolume(0.5f);
    Step(1);
    EXPECT_NEAR(music->volume(), 0.45f, 1e-5);
    sound->SetMusicVolume(0);
    // Gives the fade a frame in which to see the zero master volume and end; after that a volume
    // set by hand stays.
    Step(1);
    music->SetVolume(0.5f);
    Step(3);
    EXPECT_EQ(music->volume(), 0.5f);
}

}  // namespace
}  // namespace sound_test
