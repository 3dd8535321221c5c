#pragma once

#include <filesystem>
#include <vector>

#include "engine/util/Event.h"

namespace engine {
class World;
}

namespace app {

// The services that reach beyond the game: settings, web requests, the browser, notifications,
// the share sheet, the ad network, the screen orientation and the device. A headless run gets
// the recording stand-ins, so it never opens a browser, shows a notification or writes pictures.
void InstallPlatformServices(const std::filesystem::path& userDir, bool headless);

// Delivers their completions and due notifications once a frame, on the main thread.
std::vector<engine::Connection> PollPlatformServices(engine::World& world);

// At quit: what is still scheduled is left to the notification helper.
void HandOverPlatformServices();

}  // namespace app
