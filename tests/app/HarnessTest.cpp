/*
 * Tests the test harness itself: its starting state, stepping by frames and seconds, loading
 * scenes and templates, passing on taps and keys, and running script files. The tests build small
 * scenes, step them and then read counters kept by their components. Stores, clocks, options and
 * hooks are reached through globals, so the first test makes two harnesses in a row to show that
 * what one leaves behind is gone in the next.
 */
#include "support/Harness.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <fstream>

#include "app/SceneList.h"
#include "app/ScriptHooks.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/RunOptions.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/DeviceClock.h"
#include "engine/store/PrefStore.h"
#include "engine/store/TrustedClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"

namespace {

// Counts frames in Update and half-second waits in an endless sequence, so a test can check both
// against the same clock.
struct Ticker : engine::Component {
    int updates = 0, waits = 0;
    void Start() override { StartSequence(Count()); }
    void Update() override { ++updates; }
    engine::Sequence Count() {
        while (true) {
            co_await engine::Wait(0.5f);
            ++waits;
        }
    }
};

TEST(HarnessTest, EveryHarnessStartsAsAFreshProcess) {
    std::vector<int> firstRolls;
    // The first run records its rolls and leaves traces at its end; the second must repeat the
    // rolls and see none of the traces.
    for (int run = 0; run < 2; ++run) {
        test::Harness h;
        EXPECT_FALSE(engine::Prefs().HasKey("Coins"));
        EXPECT_TRUE(h.analytics().empty());
        EXPECT_FALSE(engine::DevMode());
        EXPECT_TRUE(engine::RunOptions::Current().headless);
        EXPECT_EQ(engine::DeviceTime().Now(), test::Harness::StartTime());
        EXPECT_EQ(engine::TrustedTime().Now(), test::Harness::StartTime());
        ASSERT_NE(engine::AudioSystem::Get(), nullptr);
        EXPECT_EQ(engine::AudioSystem::Get()->recording(), &h.audio());
        // This answer comes from a search by name, so it also shows that the tap hook installed at
        // the end of the first run is gone: that one returns no message for any name.
        EXPECT_EQ(app::ScriptHooks::Tap("Play"), "no active object or interface element is named \"Play\"");
        std::vector<int> rolls;
        for (int i = 0; i < 5; ++i) rolls.push_back(engine::Random::Range(0, 1000));
        if (run == 0) firstRolls = rolls;
        EXPECT_EQ(rolls, firstRolls);

        // Leave traces for the next run to not see.
        engine::Prefs().SetInt("Coins", 5);
        engine::Analytics::Event("Played");
        engine::RunOptions::Set({.dev = true});
        app::ScriptHooks::InstallTap([](const std::string&) { return std::nullopt; });
        h.Advance(100);
    }
}

TEST(HarnessTest, StepsAScenesComponentsAndSequencesOnTheProgramsClock) {
    test::Harness h;
    Ticker* ticker = nullptr;
    h.LoadScene([&](engine::Scene& scene) {
        ticker = scene.CreateObject("Ticker")->AddComponent<Ticker>();
        return true;
    });
    ASSERT_NE(ticker, nullptr);
    h.Step(3);
    EXPECT_EQ(ticker->updates, 3);
    h.StepSeconds(1);
    // One second is sixty frames on top of the three already run. That makes 1.05 s of game time,
    // enough for two waits of half a second, and 50,000 + 1,000,000 ticks on the clock.
    EXPECT_EQ(ticker->updates, 63);
    EXPECT_EQ(ticker->waits, 2);
    EXPECT_EQ(h.world().clock().gameTicks, 1'050'000);
}

TEST(HarnessTest, LoadsTheProgramsSceneList) {
    test::Harness h;
    engine::Scene* splash = h.LoadProgramScenes();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->name(), "Scenes/Splash");
    EXPECT_NE(splash->Find("Splash"), nullptr);  // from its scene file
    EXPECT_EQ(h.world().scenes().ActiveScene(), splash);
    EXPECT_NE(h.world().scenes().LoadScene(app::SceneList::kGame), nullptr);
    EXPECT_EQ(h.world().scenes().ActiveScene()->name(), "Scenes/Game");
}

TEST(HarnessTest, BuildsASceneFromATemplate) {
    test::Harness h;
    const auto root = std::filesystem::path(testing::TempDir()) / "harness-templates";
    std::filesystem::create_directories(root / "Booths");
    // The temporary stream closes at the end of this statement, so the template is complete on
    // disk before it is asked for. Its name is the path below the root without ".json".
    std::ofstream(root / "Booths" / "Stall.json")
        << R"({ "name": "Stall", "children": [ { "name": "Sign", "active": false } ] })";
    engine::Resources::AddRoot(root);
    engine::SceneObject* stall = h.Instantiate("Booths/Stall");
    ASSERT_NE(stall, nullptr);
    // The path is looked up from the scene's top, and the sign is found although it is inactive.
    EXPECT_EQ(h.world().scenes().ActiveScene()->Find("Stall/Sign"), stall->GetChild(0));
    EXPECT_FALSE(stall->GetChild(0)->activeSelf());
    EXPECT_EQ(h.Instantiate("Booths/Missing"), nullptr);
}

test::Harness* current = nullptr;  // the gtest-spi macros take no locals

// Counts the frames that saw the back key go down.
struct BackKeyWatch : engine::Component {
    int presses = 0;
    void Update() override { presses += engine::Input::GetKeyDown(engine::KeyCode::Escape) ? 1 : 0; }
};

TEST(HarnessTest, TapsAndKeysReachTheSceneThroughItsOwnPresentation) {
    test::Harness h;
    ASSERT_NE(h.presentation(), nullptr);
    engine::SceneObject* canvas = h.Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    engine::SceneObject* play = h.Create("Play", canvas);
    play->AddComponent<engine::RectTransform>()->sizeDelta = {200, 80};
    play->AddComponent<engine::Image>();
    int clicks = 0;
    const auto clicked = play->AddComponent<engine::Button>()->onClick.Connect([&] { ++clicks; });
    auto* watch = h.Create("Keys")->AddComponent<BackKeyWatch>();
    h.Step();

    EXPECT_TRUE(h.Tap("Play"));
    EXPECT_TRUE(h.Key("escape"));
    // The tap and the key are judged after one more frame, since the watch reads the key in its
    // Update. A count of exactly one shows that the press did not repeat.
    h.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(watch->presses, 1);

    current = &h;
    // Tap reports a test failure by itself and returns false. The EXPECT_FALSE inside therefore
    // passes, and the tap's own message is the single failure the macro asks for.
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(current->Tap("Nowhere")),
                            "tap Nowhere: no active object or interface element is named \"Nowhere\"");
    // Cleared while the harness still exists, so the global never points at one that is gone.
    current = nullptr;
}

TEST(HarnessTest, RunsAScriptFileThroughTheProgramsRunner) {
    test::Harness h;
    h.store().SetString("PlayerName", "Sir Hoof");
    const auto file = std::filesystem::path(testing::TempDir()) / "harness-script.txt";
    // The expected value runs to the end of the line, so it may hold spaces.
    std::ofstream(file) << "frames 2\nadvance 60\npref PlayerName\nexpect-pref PlayerName Sir Hoof\n";
    EXPECT_EQ(h.RunScript(file), app::kExitSuccess);
    // Of the four commands only pref prints; an expectation that is met stays silent.
    EXPECT_EQ(h.Printed(), "PlayerName=Sir Hoof\n");
    EXPECT_EQ(h.frameLoop().framesRun(), 2);
    // The trusted clock moved by the scripted 60 seconds alone; the two frames add nothing to it.
    EXPECT_EQ(h.trustedClock().Now(), test::Harness::StartTime().AddSeconds(60));
}

}  // namespace
