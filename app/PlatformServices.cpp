/*
 * Chooses an implementation for each platform service, installs it under its interface and keeps
 * the installed ones running. InstallPlatformServices comes first; the per-frame poll then looks
 * each service up by type when it runs and passes over one that is absent.
 * HandOverPlatformServices belongs at the end of the run, before the services are removed, because
 * it too finds its service by lookup.
 */
#include "app/PlatformServices.h"

#include <memory>

#include "app/GameIdentity.h"
#include "engine/assets/AssetRoots.h"
#include "engine/platform/CurlWebRequests.h"
#include "engine/platform/DesktopNotifications.h"
#include "engine/platform/DesktopShareSheet.h"
#include "engine/platform/Device.h"
#include "engine/platform/FakeBrowser.h"
#include "engine/platform/FakeNotifications.h"
#include "engine/platform/FakeShareSheet.h"
#include "engine/platform/FreedesktopDisplay.h"
#include "engine/platform/HeadlessAdPresenter.h"
#include "engine/platform/LocalAdNetwork.h"
#include "engine/platform/ScreenOrientation.h"
#include "engine/platform/SdlBrowser.h"
#include "engine/platform/Settings.h"
#include "engine/platform/UserFolders.h"
#include "engine/scene/World.h"
#include "engine/store/DeviceClock.h"
#include "engine/store/SqlitePrefStore.h"
#include "engine/ui/AdPanelPresenter.h"
#include "engine/time/Time.h"
#include "engine/util/Services.h"

namespace app {

namespace {

// The helper program sits beside the game, in the build tree as where it is installed.
std::filesystem::path NotifierProgram() {
    // The link names the running program's own file, so the result does not depend on the working
    // directory. When it cannot be read the path comes back empty.
    std::error_code error;
    const std::filesystem::path game = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return game.parent_path() / MIRTH_NOTIFIER_NAME;
}

}  // namespace

void InstallPlatformServices(const std::filesystem::path& userDir, bool headless) {
    using engine::Services;
    // Loaded first because the web requests and the device below are built from its fields.
    auto settings = std::make_shared<engine::Settings>(
        engine::Settings::Load(engine::Settings::FilePath(GameIdentity::kFolder, userDir)));
    Services::Install<engine::Settings>(settings);
    Services::Install<engine::WebRequests>(
        std::make_shared<engine::CurlWebRequests>(settings->serverBaseUrl, GameIdentity::kName));
    Services::Install<engine::ScreenOrientation>(std::make_shared<engine::ScreenOrientation>());
    Services::Install<engine::Device>(std::make_shared<engine::Device>(settings->appStore));
    // In a window the videos show on a panel of their own; headless, nobody watches them.
    std::shared_ptr<engine::AdPresenter> adPanel;
    if (headless) {
        adPanel = std::make_shared<engine::HeadlessAdPresenter>();
    } else {
        adPanel = std::make_shared<engine::AdPanelPresenter>();
    }
    Services::Install<engine::IAdNetwork>(std::make_shared<engine::LocalAdNetwork>(adPanel));
    // A headless run ends here, before a data folder is worked out or the helper program is looked
    // for.
    if (headless) {
        Services::Install<engine::Browser>(std::make_shared<engine::FakeBrowser>());
        Services::Install<engine::Notifications>(std::make_shared<engine::FakeNotifications>());
        Services::Install<engine::ShareSheet>(std::make_shared<engine::FakeShareSheet>());
        return;
    }
    // The same rule as SaveFolder in RealServices.cpp, so the notifications are given the folder
    // the store opens in; a change to one belongs in both.
    const auto dataFolder = userDir.empty() ? engine::SqlitePrefStore::UserDataFolder(GameIdentity::kName) : userDir;
    Services::Install<engine::Browser>(std::make_shared<engine::SdlBrowser>());
    Services::Install<engine::Notifications>(std::make_shared<engine::DesktopNotifications>(
        dataFolder, std::make_shared<engine::FreedesktopDisplay>(
                        GameIdentity::kName, engine::AssetRoots::ForRunningProgram(GameIdentity::kFolder)), NotifierProgram()));
    // Shared pictures go to a folder of the game's name among the user's pictures, even when
    // --userdir moves the rest.
    Services::Install<engine::ShareSheet>(std::make_shared<engine::DesktopShareSheet>(
        engine::UserFolders::Pictures() / GameIdentity::kName, GameIdentity::kName));
}

// The caller holds the connections. RunProgram keeps them in a local declared after the world, so
// they are destroyed before it.
std::vector<engine::Connection> PollPlatformServices(engine::World& world) {
    std::vector<engine::Connection> connections;
    connections.push_back(world.stages.input.Connect([] {
        using engine::Services;
        if (auto* web = Services::Get<engine::WebRequests>()) web->Poll();
        if (auto* share = Services::Get<engine::ShareSheet>()) share->Poll();
        // Notifications are given the device clock's present time, the ads below only the length
        // of the frame.
        if (auto* notifications = Services::Get<engine::Notifications>()) notifications->Update(engine::DeviceTime().Now());
        if (auto* ads = Services::Get<engine::IAdNetwork>()) ads->Update(engine::Time::unscaledDeltaTime());
    }));
    return connections;
}

void HandOverPlatformServices() {
    auto* notifications = engine::Services::Get<engine::Notifications>();
    if (auto* desktop = dynamic_cast<engine::DesktopNotifications*>(notifications)) desktop->HandOverToHelper();
}

}  // namespace app
