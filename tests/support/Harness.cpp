/*
 * Builds the headless game for a test out of fake services and drives it through the program's own
 * script runner. Construction resets process-wide state, installs the fakes in the service
 * registry, then starts the presentation on the world. The loaders register scenes with that world
 * and make one active. Single steps, taps and keys become script commands that pass through
 * Execute, which turns a failed command into a test failure.
 */
#include "support/Harness.h"

#include <gtest/gtest.h>

#include "app/ComponentTypes.h"
#include "app/PlatformServices.h"
#include "app/SceneList.h"
#include "app/ScriptHooks.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/scene/RunOptions.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/DeviceClock.h"
#include "engine/store/PrefStore.h"
#include "engine/store/TrustedClock.h"
#include "engine/util/Random.h"
#include "engine/util/Services.h"

namespace test {
namespace {

using Kind = app::ScriptCommand::Kind;

// Test scenes are registered above the program's.
constexpr int kFirstTestScene = 1000;

// Registers the service under its interface but returns the concrete type, so a test can reach the
// controls of the fake that the game sees only as Interface.
template <class Interface, class Service>
std::shared_ptr<Service> Install(std::shared_ptr<Service> service) {
    engine::Services::Install<Interface>(service);
    return service;
}

}  // namespace

engine::DateTime Harness::StartTime() { return *engine::DateTime::TryParse("2026-03-02T09:30:00Z"); }

// Runs before the other members exist, because `fresh` is declared first. The clearing precedes
// the seed and the component types, so those are set up on a clean state.
Harness::FreshProcess::FreshProcess() {
    engine::Services::RemoveAll();
    engine::StaticState::ResetAll();
    engine::RunOptions::Set({.headless = true});
    app::ScriptHooks::Clear();
    engine::Random::Seed(kSeed);
    app::RegisterComponentTypes();
}

// Runs after the other members are destroyed, so they can still use the services while they go.
Harness::FreshProcess::~FreshProcess() {
    app::ScriptHooks::Clear();
    engine::Services::RemoveAll();
    engine::StaticState::ResetAll();
    engine::RunOptions::Set({});
}

Harness::Harness(const engine::PresentationOptions& screen)
    : Harness(std::make_shared<engine::MemoryPrefStore>(), StartTime(), screen) {}

// Members are built in the order the header declares them, not the order written here: the fakes
// are installed before the world exists, and the presenter starts before `display` takes its
// pointer.
Harness::Harness(std::shared_ptr<engine::MemoryPrefStore> savedGame, engine::DateTime now,
                 const engine::PresentationOptions& screen)
    : prefs(Install<engine::PrefStore>(std::move(savedGame))),
      wallClock(Install<engine::DeviceClock>(std::make_shared<engine::FakeDeviceClock>(now))),
      trusted(Install<engine::TrustedClock>(std::make_shared<engine::FakeTrustedClock>(now))),
      audioSystem(Install<engine::AudioSystem>(engine::AudioSystem::OpenRecording())),
      ads(Install<engine::IAdNetwork>(std::make_shared<engine::ScriptedAdNetwork>())),
      notifier(Install<engine::Notifications>(std::make_shared<engine::FakeNotifications>())),
      presenter(engine::Presentation::Start(gameWorld, screen)),
      display(presenter.get()),
      platformPolls(app::PollPlatformServices(gameWorld)) {
    engine::Services::Install<engine::ScreenOrientation>(std::make_shared<engine::ScreenOrientation>());
}

Harness::~Harness() = default;

engine::Scene* Harness::LoadProgramScenes() {
    app::SceneList::Register(gameWorld.scenes());
    return gameWorld.scenes().LoadScene(app::SceneList::kSplash);
}

engine::Scene* Harness::LoadGameScene(int room) {
    // Written before the load, so the store already holds the room when the game scene is built.
    prefs->SetInt("LastRoom", room);
    app::SceneList::Register(gameWorld.scenes());
    return gameWorld.scenes().LoadScene(app::SceneList::kGame);
}

engine::Scene* Harness::LoadScene(engine::SceneManager::SceneBuilder build, std::string name) {
    // Counts up from 1000 for each test scene, so a second one gets 1001 and never reuses the
    // first one's index.
    const int index = kFirstTestScene + testScenes++;
    gameWorld.scenes().Register(index, std::move(name), std::move(build));
    return gameWorld.scenes().LoadScene(index);
}

engine::Scene& Harness::ActiveScene() {
    engine::Scene* scene = gameWorld.scenes().ActiveScene();
    return scene ? *scene : *LoadScene([](engine::Scene&) { return true; });
}

engine::SceneObject* Harness::Create(std::string name, engine::SceneObject* parent) {
    engine::SceneObject* object = ActiveScene().CreateObject(std::move(name));
    if (parent) object->SetParent(parent, false);
    return object;
}

engine::SceneObject* Harness::Instantiate(std::string_view templatePath) {
    // Called only for its side effect: it loads the empty test scene when none is active.
    ActiveScene();
    return engine::Instantiate(engine::Resources::Load<engine::ObjectTemplate>(templatePath));
}

// ADD_FAILURE marks the test as failed without ending it, so the caller carries on and gets false.
bool Harness::Execute(const app::ScriptCommand& command) {
    const auto outcome = runner.Execute(command);
    if (outcome.kind != app::ScriptRunner::Outcome::Kind::Failed) return true;
    ADD_FAILURE() << outcome.error;
    return false;
}

// The result can be dropped here and in the next two, since Execute has already recorded a
// failure.
void Harness::Step(std::int64_t frames) { Execute({.kind = Kind::Frames, .frames = frames}); }
void Harness::StepSeconds(double seconds) { Execute({.kind = Kind::Seconds, .seconds = seconds}); }
void Harness::Advance(double seconds) { Execute({.kind = Kind::Advance, .seconds = seconds}); }
bool Harness::Tap(const std::string& name) { return Execute({.kind = Kind::Tap, .name = name}); }
bool Harness::Key(const std::string& name) { return Execute({.kind = Kind::Key, .name = name}); }

// Adds no test failure by itself: the caller has to check the exit status.
app::ExitStatus Harness::Run(const app::Script& script) { return runner.Run(script); }

}  // namespace test
