/*
 * Checks how the manager plays short effects: which source a play takes, when it comes back, what
 * the mute switch stores, and what bad ids and clips that cannot be found lead to. The manager
 * starts with three pooled sources; a play takes one, and the pool grows when none is idle. The
 * tests put clips of known length in the slots, step in frames of 0.1 s and compare the idle count
 * with the recorded plays.
 */
#include <filesystem>
#include <map>
#include <set>

#include "SoundFixture.h"
#include "engine/assets/Resources.h"

namespace sound_test {
namespace {

using Effects = SoundFixture;

// The 0.3 s clip spans three frames: its source is still out after two steps (2 idle) and back
// after the third (3 idle), with a Stop as the last journal entry.
TEST_F(Effects, AnEffectPlaysOnAPoolSourceAndTheSourceComesBackWhenTheClipEnds) {
    Give(eSoundClips::Bell, 0.3);
    Manager().PlaySound(eSoundClips::Bell, 0.5f);

    ASSERT_EQ(PlayedClips(), std::vector<std::string>{"Bell"});
    EXPECT_TRUE(Plays()[0].oneShot);
    EXPECT_FLOAT_EQ(Plays()[0].volume, 0.5f);
    EXPECT_EQ(sound->idleSources(), 2u);
    Step(2);
    EXPECT_EQ(sound->idleSources(), 2u);
    Step(1);
    EXPECT_EQ(sound->idleSources(), 3u);
    EXPECT_EQ(recording().journal().back().kind, Entry::Kind::Stop);
}

// Game time stands still while the game is paused; the pool must not run dry meanwhile.
TEST_F(Effects, PooledSourcesComeBackWhileTheGameIsPaused) {
    Give(eSoundClips::Coin_1, 0.3);
    Manager();
    engine::Time::SetTimeScale(0);
    // Five plays against a pool of three force two more sources, so none is idle here and five
    // must be idle three frames later.
    for (int i = 0; i < 5; ++i) sound->PlaySound(eSoundClips::Coin_1, 1);
    EXPECT_EQ(sound->idleSources(), 0u);
    Step(3);
    EXPECT_EQ(sound->idleSources(), 5u);
}

TEST_F(Effects, TwentyEffectsAtOnceGrowThePoolToTwentyAndTheLastBackIsTheFirstOut) {
    Manager();
    // Clip i lasts i + 1 frames, so one source comes back in each later step, in the order of the
    // ids.
    for (int i = 0; i < 20; ++i) Give(static_cast<eSoundClips>(i), 0.1 * (i + 1));
    for (int i = 0; i < 20; ++i) sound->PlaySound(static_cast<eSoundClips>(i), 1);
    EXPECT_EQ(PoolSize(), 20u);
    std::map<std::string, std::uint32_t> sourceOf;
    for (const Entry& play : Plays()) sourceOf[play.clip] = play.source;
    EXPECT_EQ(sourceOf.size(), 20u);
    // Twenty names on twenty different sources show that no play took over a source still in use.
    std::set<std::uint32_t> distinct;
    for (const auto& [clip, source] : sourceOf) distinct.insert(source);
    EXPECT_EQ(distinct.size(), 20u);

    for (std::size_t back = 1; back <= 20; ++back) {
        Step(1);
        EXPECT_EQ(sound->idleSources(), back);
    }
    sound->PlaySound(eSoundClips::Bell, 1);
    sound->PlaySound(eSoundClips::Bell, 1);
    const std::vector<Entry> plays = Plays();
    // Idle sources are reused like a stack: clip 19 ended last, so its source serves the first new
    // play and clip 18's the second.
    EXPECT_EQ(plays[plays.size() - 2].source, sourceOf[std::string(SoundClipName(static_cast<eSoundClips>(19)))]);
    EXPECT_EQ(plays[plays.size() - 1].source, sourceOf[std::string(SoundClipName(static_cast<eSoundClips>(18)))]);
    EXPECT_EQ(PoolSize(), 20u);
}

TEST_F(Effects, TheEffectsSwitchIsReadAtStartAndWrittenByMuteAndUnMute) {
    struct Case {
        const char* stored;  // what "MUTED" holds before the start
        bool muted;
    } cases[] = {{"absent", false}, {"0", false}, {"1", true}, {"7", true}, {"text", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Clears what the case before stored; without this the "absent" state could not be relied
        // on.
        prefs->DeleteAll();
        if (std::string(c.stored) == "text") {
            // The text is "1", which would mute as an int, so this case shows that the stored type
            // counts and not just the content.
            prefs->SetString("MUTED", "1");
        } else if (std::string(c.stored) != "absent") {
            prefs->SetInt("MUTED", std::stoi(c.stored));
        }
        // The switch is read when a manager starts, so each case needs a new one, created after
        // the value is stored.
        engine::SceneObject* object = world.Create("Another");
        SoundManager* manager = object->AddComponent<SoundManager>();
        manager->Clips[0] = Clip("Bell", 100);
        Step();
        Forget();
        manager->PlaySound(eSoundClips::Bell, 1);
        EXPECT_EQ(manager->muted(), c.muted);
        EXPECT_EQ(Plays().size(), c.muted ? 0u : 1u);
        // A muted play takes no source from the pool, so all three stay idle.
        EXPECT_EQ(manager->idleSources(), c.muted ? 3u : 2u);
    }

    Manager().MuteSound();
    EXPECT_EQ(prefs->GetInt("MUTED"), 1);
    sound->UnMuteSound();
    EXPECT_EQ(prefs->GetInt("MUTED"), 0);
    EXPECT_FALSE(sound->muted());
}

TEST_F(Effects, AClipIdOutsideTheIdsIsWarnedAboutAndPlaysNothing) {
    Manager();
    // At full volume a duck would show as a drop below 1.
    music->SetVolume(1);
    // Both sides of the valid range 0 to 137, with 138 as the first id past the end.
    for (int id : {-1, 138, 1000}) {
        SCOPED_TRACE(id);
        log.Clear();
        const auto clip = static_cast<eSoundClips>(id);
        const std::string warning =
            "SoundManager: clip id " + std::to_string(id) + " is out of range (0 to 137); nothing played";
        sound->PlaySound(clip, 1);
        sound->PlaySoundMusicFade(clip);
        EXPECT_EQ(sound->GetSoundClip(clip), nullptr);
        // One warning from each of the three calls above; the log is cleared for each id.
        EXPECT_EQ(log.Texts(engine::LogLevel::Warning), (std::vector<std::string>{warning, warning, warning}));
        EXPECT_TRUE(Plays().empty());
        EXPECT_EQ(sound->idleSources(), 3u);
        EXPECT_FLOAT_EQ(music->volume(), 1);  // no duck either
    }
}

TEST_F(Effects, AMissingClipLogsItsPathPlaysNothingAndGivesTheSourceBack) {
    // A root without clips makes the lookups fail, both for the play and for the plain
    // GetSoundClip.
    engine::Resources::SetRoots({std::filesystem::temp_directory_path() / "mirth-sound-no-clips"});
    Manager().PlaySound(eSoundClips::PORTAL_IN, 1);
    EXPECT_EQ(sound->GetSoundClip(eSoundClips::Bell), nullptr);

    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"Resource not found: \"AudioClips/PORTAL_IN\" (engine::AudioClip)",
                                        "Resource not found: \"AudioClips/Bell\" (engine::AudioClip)"}));
    EXPECT_TRUE(Plays().empty());
    EXPECT_EQ(sound->idleSources(), 3u);
    EXPECT_EQ(PoolSize(), 3u);
}

TEST_F(Effects, AnEmptySlotIsFilledFromTheResourcesAndGetSoundClipKeepsWhatItLoads) {
    Manager().PlaySound(eSoundClips::PORTAL_IN, 1);
    const auto& portal = sound->Clips[static_cast<std::size_t>(eSoundClips::PORTAL_IN)];
    ASSERT_NE(portal, nullptr);
    EXPECT_EQ(portal->name(), "PORTAL_IN");
    EXPECT_EQ(PlayedClips(), std::vector<std::string>{"PORTAL_IN"});

    auto pop = sound->GetSoundClip(eSoundClips::Pop_Open);
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->name(), "Pop_Open");
    // GetSoundClip hands out the clip it loaded but leaves the slot empty; only PlaySound filled
    // its slot above.
    EXPECT_EQ(sound->Clips[static_cast<std::size_t>(eSoundClips::Pop_Open)], nullptr);
    EXPECT_EQ(sound->GetSoundClip(eSoundClips::PORTAL_IN), portal);
}

// The ids are the clips' resource names: each one must find its clip.
TEST_F(Effects, EveryClipIdNamesItsClipInIdOrder) {
    const auto names = EnumNames(eSoundClips{});
    ASSERT_EQ(names.size(), 138u);
    for (std::size_t id = 0; id < names.size(); ++id) {
        SCOPED_TRACE(names[id].name);
        EXPECT_EQ(names[id].value, static_cast<int>(id));
        auto clip = Manager().GetSoundClip(static_cast<eSoundClips>(id));
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name(), names[id].name);
    }
    // The spelling is part of the resource name, so correcting it in the enum alone would lose the
    // clip.
    EXPECT_EQ(SoundClipName(eSoundClips::Potal_Open), "Potal_Open");
    EXPECT_EQ(static_cast<int>(eSoundClips::Potal_Open), 21);
    EXPECT_EQ(static_cast<int>(eSoundClips::COIN_BOUNCE_3), 99);
    EXPECT_EQ(static_cast<int>(eSoundClips::MH_VOX_HEY), 115);
    EXPECT_EQ(static_cast<int>(eSoundClips::WASH_4), 137);
    EXPECT_EQ(SoundClipName(static_cast<eSoundClips>(138)), "");
}

}  // namespace
}  // namespace sound_test
