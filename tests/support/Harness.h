#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/ExitStatus.h"
#include "app/FrameLoop.h"
#include "app/PresentationDisplay.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/FakeNotifications.h"
#include "engine/platform/ScreenOrientation.h"
#include "engine/platform/ScriptedAdNetwork.h"
#include "engine/scene/SceneManager.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"
#include "engine/store/DateTime.h"
#include "engine/store/FakeClock.h"
#include "engine/store/MemoryPrefStore.h"
#include "engine/ui/Presentation.h"
#include "engine/util/Log.h"

namespace test {

// The game headless, as a fresh process would start it, on fakes: a store in memory, device and
// trusted clocks that move only when told, the recording audio back end, the analytics record, a seeded random generator and a
// captured log; the platform's stand-ins: a scripted ad network (videos available, none scripted),
// the recording notification service and the screen's orientation, polled every frame as the
// program polls its own. Frames step on the program's own loop at 1/60 s; taps, keys and scripts go through
// the program's script runner to a presentation that draws no pixels. Everything is reset again
// when it goes.
class Harness {
public:
    static constexpr std::uint64_t kSeed = 1;
    // The presentation a harness starts unless told otherwise: no pixels at all.
    static engine::PresentationOptions NoPixels() { return {.mode = engine::DisplayMode::Null}; }
    static engine::DateTime StartTime();  // where both fake clocks start

    explicit Harness(const engine::PresentationOptions& screen = NoPixels());
    // A later launch of the game: the store an earlier run left, both clocks at `now`. The earlier
    // harness must be gone first.
    Harness(std::shared_ptr<engine::MemoryPrefStore> savedGame, engine::DateTime now,
            const engine::PresentationOptions& screen = NoPixels());
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // The program's scenes, with the splash scene loaded as at start.
    engine::Scene* LoadProgramScenes();
    // The program's scenes, with the game scene loaded straight away in the last room played,
    // `room`, as a returning player's start reaches it past the splash.
    engine::Scene* LoadGameScene(int room);
    // A scene of the test's own, filled by `build` (a few lines of code, a template), loaded
    // alone as the active scene.
    engine::Scene* LoadScene(engine::SceneManager::SceneBuilder build, std::string name = "Test");
    // A new object in the active scene (an empty test scene when none is loaded yet).
    engine::SceneObject* Create(std::string name, engine::SceneObject* parent = nullptr);
    // The template's objects at the top of the active scene (the same empty scene when none is
    // loaded yet); none, with an error line, when it cannot be loaded.
    engine::SceneObject* Instantiate(std::string_view templatePath);

    void Step(std::int64_t frames = 1);
    void StepSeconds(double seconds);
    // Moves the device and the trusted clock forward.
    void Advance(double seconds);
    // Through the same hooks as the script; a test failure when they fail.
    bool Tap(const std::string& name);
    bool Key(const std::string& name);

    // Runs a script through the program's runner; its exit status.
    app::ExitStatus Run(const app::Script& script);
    app::ExitStatus RunScript(const std::filesystem::path& file) { return Run(app::Script::Load(file)); }
    // What the scripts' `pref` lines printed.
    std::string Printed() const { return printed.str(); }

    engine::World& world() { return gameWorld; }
    // None, with an error line, when it could not start.
    engine::Presentation* presentation() { return presenter.get(); }
    app::FrameLoop& frameLoop() { return loop; }
    engine::MemoryPrefStore& store() { return *prefs; }
    // The store itself, for a later launch to find.
    std::shared_ptr<engine::MemoryPrefStore> savedGame() const { return prefs; }
    engine::FakeDeviceClock& deviceClock() { return *wallClock; }
    engine::FakeTrustedClock& trustedClock() { return *trusted; }
    // What was played, stopped and mixed.
    engine::RecordingAudioBackend& audio() { return *audioSystem->recording(); }
    engine::ScriptedAdNetwork& adNetwork() { return *ads; }
    engine::FakeNotifications& notifications() { return *notifier; }
    const engine::LogCapture& log() const { return logCapture; }
    const std::vector<engine::AnalyticsEvent>& analytics() const { return engine::Analytics::Recorded(); }

private:
    // First in, last out: the process state is reset before anything else exists and after
    // everything else is gone.
    struct FreshProcess {
        FreshProcess();
        ~FreshProcess();
    };

    engine::Scene& ActiveScene();
    bool Execute(const app::ScriptCommand& command);

    FreshProcess fresh;
    engine::LogCapture logCapture;
    std::shared_ptr<engine::MemoryPrefStore> prefs;
    std::shared_ptr<engine::FakeDeviceClock> wallClock;
    std::shared_ptr<engine::FakeTrustedClock> trusted;
    std::shared_ptr<engine::AudioSystem> audioSystem;
    std::shared_ptr<engine::ScriptedAdNetwork> ads;
    std::shared_ptr<engine::FakeNotifications> notifier;
    engine::World gameWorld;
    engine::PhysicsWorld physics{gameWorld};
    std::unique_ptr<engine::Presentation> presenter;
    app::PresentationDisplay display;
    app::FrameLoop loop{gameWorld, display};
    std::ostringstream printed;
    app::ScriptRunner runner{loop, printed};
    std::vector<engine::Connection> platformPolls;
    int testScenes = 0;
};

}  // namespace test
