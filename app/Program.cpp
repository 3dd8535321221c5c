/*
 * Takes one run from its checks to its shutdown. The script, the assets and the save folder's lock
 * are checked first, and each can end the run before a service is installed. After that a single
 * status is carried along: once it is no longer success, the script, the free-running loop and the
 * last screenshot are skipped, while the shutdown steps still run.
 */
#include "app/Program.h"

#include <iostream>

#include "app/ComponentTypes.h"
#include "app/FrameLoop.h"
#include "app/GameIdentity.h"
#include "app/PresentationDisplay.h"
#include "app/PlatformServices.h"
#include "app/RealServices.h"
#include "app/SceneList.h"
#include "app/Script.h"
#include "app/ScriptHooks.h"
#include "app/ScriptRunner.h"
#include "engine/assets/AssetRoots.h"
#include "engine/assets/Resources.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/RunOptions.h"
#include "engine/scene/World.h"
#include "engine/ui/Presentation.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "engine/util/Services.h"

namespace app {

ExitStatus RunProgram(const AppOptions& options) {
    Script script;
    if (!options.script.empty()) {
        script = Script::Load(options.script);  // a bad line stops the run before anything starts
        if (!script.ok()) {
            engine::Log::Error(script.error);
            return kExitBadInput;
        }
    }
    // Found from where the program is: its install prefix, or its build tree.
    const auto roots = engine::AssetRoots::ForRunningProgram(GameIdentity::kFolder);
    if (roots.empty()) {
        engine::Log::Error("The game's assets are not beside the program (share/" + std::string(GameIdentity::kFolder) +
                           " under its install prefix, or its build folder); reinstall the game");
        return kExitFailed;
    }
    engine::Resources::SetRoots(roots);
    std::string found;
    for (const auto& root : roots) found += (found.empty() ? "" : ", ") + root.string();
    engine::Log::Info("Assets from " + found);
    const bool headless = options.headless;
    engine::RunOptions::Set({.dev = options.dev, .headless = headless, .userDir = options.userDir});
    // Seeded before the services and the world exist, so whatever they draw while starting already
    // follows the given seed.
    if (options.seed) engine::Random::Seed(*options.seed);
    std::optional<engine::FileLock> saveLock;  // outlives the store, closed at the end
    // Taken before InstallRealServices opens the store, so a second program is turned away without
    // opening the first one's saved game.
    if (!LockSaveFolder(options.userDir, saveLock)) return kExitFailed;
    InstallRealServices(options.userDir, headless);
    InstallPlatformServices(options.userDir, headless);
    RegisterComponentTypes();

    ExitStatus status = kExitSuccess;
    {
        // The inner block destroys the loop, the display, the presentation and the world before
        // Services::RemoveAll, so their destructors still find the services.
        engine::World world;
        engine::PhysicsWorld physics(world);
        auto platformPolls = PollPlatformServices(world);
        // Going into pause saves; coming back does not.
        auto keepSafeAtPause = world.pauseChanged.Connect([](bool paused) {
            if (paused) KeepProgressSafe();
        });
        SceneList::Register(world.scenes());
        // A failure here only sets the status instead of returning, so the shutdown below is still
        // reached.
        if (!world.scenes().LoadScene(SceneList::kSplash)) status = kExitFailed;
        // A window that cannot open says why; the run then ends (headless still works).
        const auto presentation = engine::Presentation::Start(
            world, {.mode = headless ? engine::DisplayMode::Headless : engine::DisplayMode::Window,
                    .title = GameIdentity::kName});
        if (!presentation) status = kExitFailed;
        PresentationDisplay display(presentation.get());
        FrameLoop loop(world, display);
        if (options.frames) loop.LimitFrames(*options.frames);
        if (status == kExitSuccess && !script.commands.empty()) status = ScriptRunner(loop, std::cout).Run(script);
        if (status == kExitSuccess) {
            // Plays on after a script that did not quit; after one that did, the first Step
            // returns false. The script's frames count towards the limit: with --frames 100 and a
            // script of "frames 30", at most 70 are left here.
            while (loop.Step()) {
            }
        }
        // Has to happen inside this block, because the display's destructor clears the screenshot
        // hook.
        if (status == kExitSuccess && !options.screenshot.empty()) {
            if (auto error = ScriptHooks::Screenshot(options.screenshot.string())) {
                engine::Log::Error("--screenshot " + options.screenshot.string() + ": " + *error);
                status = kExitFailed;
            }
        }
        // The world quits first, so that what it stores on its way out is there when the backup is
        // refreshed.
        world.Quit();
        KeepProgressSafe();
        HandOverPlatformServices();
    }
    engine::Services::RemoveAll();  // closes the store
    return status;
}

}  // namespace app
