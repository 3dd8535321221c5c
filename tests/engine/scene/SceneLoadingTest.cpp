/*
 * Drives a world by hand, frame by frame, to pin down how scenes are loaded, merged, replaced and
 * unloaded. The fixture registers its scenes by build index, and loading one runs its builder,
 * which hangs recorders on new objects; these append "Name:Hook" lines to a shared journal, so a
 * test reads from it which hooks ran and in what order. Asynchronous loads advance only as frames
 * are stepped. The last test builds a fresh world for each case, because there the change is made
 * from within a component's Update.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "support/TestWorld.h"

namespace {

class SceneLoadingTest : public ::testing::Test {
protected:
    SceneLoadingTest() {
        // The builder runs at each load, not here, and its return value tells whether the load
        // worked.
        world.scenes().Register(0, "Splash", [this](engine::Scene& s) {
            s.CreateObject("Logo")->AddComponent<test::Recorder>(journal, "Logo");
            return true;
        });
        world.scenes().Register(1, "Game", [this](engine::Scene& s) {
            s.CreateObject("Managers")->AddComponent<test::Recorder>(journal, "Managers");
            return true;
        });
        world.scenes().Register(2, "Broken", [](engine::Scene&) { return false; });
    }
    // Six of these frames make a tenth of a second on the level clock, so one lasts a sixtieth.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.StepFrame(test::kFrameTicks);
    }

    engine::World world;
    std::vector<std::string> journal;
};

TEST_F(SceneLoadingTest, AdditiveLoadHoldsAtNineTenthsUntilActivationIsAllowed) {
    engine::Scene* splash = world.scenes().LoadScene(0);
    std::vector<std::string> loaded;
    // Connected after the splash load, so the list holds only what loads later.
    auto connection = world.scenes().sceneLoaded.Connect(
        [&](engine::Scene& s, engine::LoadSceneMode) { loaded.push_back(s.name()); });

    auto load = world.scenes().LoadSceneAsync(1, engine::LoadSceneMode::Additive);
    // Set before the first step; otherwise the load could activate within the five frames.
    load->allowSceneActivation = false;
    Step(5);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);
    ASSERT_NE(load->scene, nullptr);
    EXPECT_FALSE(load->scene->activated());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Managers:Awake"), 0);

    load->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(load->isDone);
    EXPECT_FLOAT_EQ(load->progress, 1.0f);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Game"}));
    EXPECT_EQ(world.scenes().ActiveScene(), splash) << "an additive load does not take over";

    engine::Scene* game = load->scene;
    // The objects of the first scene move into the second and the first is gone, so the active
    // role passes to the game scene.
    world.scenes().MergeScenes(*splash, *game);
    EXPECT_EQ(world.scenes().SceneCount(), 1u);
    EXPECT_EQ(world.scenes().ActiveScene(), game);
    ASSERT_NE(game->Find("Logo"), nullptr);
    EXPECT_NE(game->Find("Managers"), nullptr);
    EXPECT_EQ(game->Find("Logo")->scene(), game);
}

TEST_F(SceneLoadingTest, SingleLoadReplacesTheOldScenesAndRestartsTheLevelClock) {
    world.scenes().LoadScene(0);
    Step(30);
    // Drops the splash scene's start-up lines, so the journal shows the single load alone.
    journal.clear();
    world.scenes().LoadScene(1, engine::LoadSceneMode::Single);
    // The old scene is torn down completely before the new one wakes, all within the call.
    EXPECT_EQ(journal, (std::vector<std::string>{"Logo:OnDisable", "Logo:OnDestroy", "Managers:Awake",
                                                 "Managers:OnEnable"}));
    // The 30 frames before the load, half a second, no longer count.
    EXPECT_FLOAT_EQ(engine::Time::timeSinceLevelLoad(), 0.0f);
    Step(6);
    EXPECT_NEAR(engine::Time::timeSinceLevelLoad(), 0.1f, 1e-4);
}

TEST_F(SceneLoadingTest, PersistentObjectsSurviveSingleLoads) {
    engine::Scene* splash = world.scenes().LoadScene(0);
    // Moves the object into the persistent scene, which a single load leaves alone.
    world.scenes().DontDestroyOnLoad(*splash->Find("Logo"));
    world.scenes().LoadScene(1, engine::LoadSceneMode::Single);
    EXPECT_NE(world.scenes().Persistent().Find("Logo"), nullptr);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Logo:OnDestroy"), 0);
}

TEST_F(SceneLoadingTest, UnknownOrBrokenScenesFailWithAnErrorLine) {
    engine::LogCapture log;
    // A failing load still hands back an operation; after a step it is both done and failed, so
    // code waiting for isDone goes on.
    auto missing = world.scenes().LoadSceneAsync(7);
    auto broken = world.scenes().LoadSceneAsync(2);
    Step();
    EXPECT_TRUE(missing->isDone && missing->failed);
    EXPECT_TRUE(broken->isDone && broken->failed);
    EXPECT_TRUE(log.Contains("There is no scene with build index 7"));
    EXPECT_TRUE(log.Contains("The scene \"Broken\" could not be loaded"));
}

// Runs the scene change it is given from its first Update.
class SceneChanger : public engine::Component {
public:
    explicit SceneChanger(std::function<void()> change) : change(std::move(change)) {}
    void Update() override {
        // The exchange empties the member before the call, so the change runs once. The function
        // called is a temporary outside the component, so it stays valid even when the change
        // destroys the component.
        if (change) std::exchange(change, nullptr)();
    }

private:
    std::function<void()> change;
};

TEST(SceneChangeInAHook, TakesEffectWithoutSkippingAComponentOrRunningAGoneOne) {
    struct Case {
        const char* change;
        std::function<void(engine::World&, engine::Scene& front, engine::Scene& back)> run;
        std::vector<std::string> updates;  // over the frame of the change and the next one
    };
    const std::vector<Case> cases = {
        {"unload the changer's own scene", [](engine::World& w, engine::Scene& front, engine::Scene&) {
             // A sits behind the changer in the same scene, so it must not update even in the
             // frame of the change.
             w.scenes().UnloadScene(front);
         }, {"B1:Update", "B2:Update", "B1:Update", "B2:Update"}},
        {"unload a later scene", [](engine::World& w, engine::Scene&, engine::Scene& back) {
             // The back scene's turn comes later in the frame, and by then its components are
             // gone.
             w.scenes().UnloadScene(back);
         }, {"A:Update", "A:Update"}},
        {"load a scene alone", [](engine::World& w, engine::Scene&, engine::Scene&) {
             // C updates once, not twice: a scene loaded during a frame joins the updates from the
             // next one.
             w.scenes().LoadScene(2, engine::LoadSceneMode::Single);
         }, {"C:Update"}},
        {"remove an object now", [](engine::World& w, engine::Scene& front, engine::Scene&) {
             // Only A goes. The changer stays, but its function is spent, so the second frame
             // changes nothing.
             w.RemoveNow({front.Find("A")->shared_from_this()}, {});
         }, {"B1:Update", "B2:Update", "B1:Update", "B2:Update"}},
    };
    for (const Case& c : cases) {
        engine::World world;
        std::vector<std::string> journal;
        const auto recorded = [&](engine::Scene& scene, const char* name) {
            scene.CreateObject(name)->AddComponent<test::Recorder>(journal, name)->recordSteps = true;
        };
        // Filled in by the loads below. The lambdas capture them by reference, so the change sees
        // the final pointers when it runs in the first frame.
        engine::Scene* front = nullptr;
        engine::Scene* back = nullptr;
        world.scenes().Register(0, "Front", [&](engine::Scene& s) {
            s.CreateObject("Changer")->AddComponent<SceneChanger>([&] { c.run(world, *front, *back); });
            recorded(s, "A");
            return true;
        });
        world.scenes().Register(1, "Back", [&](engine::Scene& s) {
            recorded(s, "B1");
            recorded(s, "B2");
            return true;
        });
        world.scenes().Register(2, "Next", [&](engine::Scene& s) {
            recorded(s, "C");
            return true;
        });
        front = world.scenes().LoadScene(0);
        back = world.scenes().LoadScene(1, engine::LoadSceneMode::Additive);
        world.StepFrame(test::kFrameTicks);  // the changer's first Update makes the change
        world.StepFrame(test::kFrameTicks);
        std::erase_if(journal, [](const std::string& line) { return !line.ends_with(":Update"); });
        EXPECT_EQ(journal, c.updates) << c.change;
    }
}

}  // namespace
