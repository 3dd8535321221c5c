/*
 * Checks where the master volume comes from and where it is kept. The manager reads "MUSIC_LEVEL"
 * when it starts, replaces a value it cannot use, and writes later changes back. Each test
 * therefore compares the stored level with the audio system's volume.
 */
#include <limits>

#include "SoundFixture.h"

namespace sound_test {
namespace {

using Volume = SoundFixture;

TEST_F(Volume, AFirstRunStartsAtZeroPointEightAndAnAbsentLevelReadsZeroPointSeven) {
    EXPECT_FALSE(SoundManager::instance);
    Manager();
    EXPECT_EQ(SoundManager::instance.Get(), sound);
    EXPECT_FLOAT_EQ(prefs->GetFloat("MUSIC_LEVEL"), 0.8f);
    EXPECT_FLOAT_EQ(audio->masterVolume(), 0.8f);
    EXPECT_FLOAT_EQ(sound->GetMusicVolume(), 0.8f);

    // Two defaults exist: a start without a level stores 0.8, while reading a missing level gives
    // 0.7 and stores that.
    prefs->DeleteKey("MUSIC_LEVEL");
    EXPECT_FLOAT_EQ(sound->GetMusicVolume(), 0.7f);
    EXPECT_FLOAT_EQ(prefs->GetFloat("MUSIC_LEVEL"), 0.7f);
}

// The bound 0 is a valid level. Values outside 0 to 1, NaN and entries of another type, even an
// int 1, give the default and a warning.
TEST_F(Volume, AStoredLevelIsTheMasterVolumeAndOneThatIsNoVolumeIsReplaced) {
    struct Case {
        const char* name;
        void (*store)(engine::PrefStore&);
        float master;
        bool warned;
    } cases[] = {
        {"0.5", [](engine::PrefStore& p) { p.SetFloat("MUSIC_LEVEL", 0.5f); }, 0.5f, false},
        {"0", [](engine::PrefStore& p) { p.SetFloat("MUSIC_LEVEL", 0); }, 0, false},
        {"1.5", [](engine::PrefStore& p) { p.SetFloat("MUSIC_LEVEL", 1.5f); }, 0.8f, true},
        {"-0.2", [](engine::PrefStore& p) { p.SetFloat("MUSIC_LEVEL", -0.2f); }, 0.8f, true},
        {"NaN", [](engine::PrefStore& p) { p.SetFloat("MUSIC_LEVEL", std::numeric_limits<float>::quiet_NaN()); }, 0.8f, true},
        {"an int", [](engine::PrefStore& p) { p.SetInt("MUSIC_LEVEL", 1); }, 0.8f, true},
        {"a text", [](engine::PrefStore& p) { p.SetString("MUSIC_LEVEL", "0.5"); }, 0.8f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        c.store(*prefs);
        // A new manager for each case, because the level is read at its start.
        world.Create("Sound")->AddComponent<SoundManager>();
        Step();
        EXPECT_FLOAT_EQ(audio->masterVolume(), c.master);
        // The fallback of -1 keeps a missing key from passing as the stored 0.
        EXPECT_FLOAT_EQ(prefs->GetFloat("MUSIC_LEVEL", -1), c.master);
        EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
                  c.warned ? std::vector<std::string>{"SoundManager: the stored \"MUSIC_LEVEL\" is not a volume from 0 "
                                                      "to 1; the default is used"}
                           : std::vector<std::string>{});
    }
}

TEST_F(Volume, SetMusicVolumeStoresTheMasterVolumeAndTheIntroFollowsTheMusic) {
    Manager();
    music->SetVolume(0.4f);
    sound->SetMusicVolume(0.3f);
    EXPECT_FLOAT_EQ(prefs->GetFloat("MUSIC_LEVEL"), 0.3f);
    EXPECT_FLOAT_EQ(audio->masterVolume(), 0.3f);
    EXPECT_FLOAT_EQ(intro->volume(), 0.4f);

    // Moves the master volume away from the stored 0.3, so that ResetMusic has something to bring
    // back.
    audio->SetMasterVolume(1);
    sound->ResetMusic();
    EXPECT_FLOAT_EQ(audio->masterVolume(), 0.3f);
}

}  // namespace
}  // namespace sound_test
