#pragma once

#include <filesystem>
#include <optional>

#include "engine/platform/FileLock.h"

namespace app {

// The services of a real run: the preference store in the user's folder (`userDir`, or the user's
// data folder when empty), the system's device and trusted clocks, and the audio: the sound
// device, or the recording back end when headless.
void InstallRealServices(const std::filesystem::path& userDir, bool headless);

// One program at a time writes a save folder (`userDir`, or the user's data folder when empty):
// `lock` holds it for the run. False, with an error line, when another program holds it.
bool LockSaveFolder(const std::filesystem::path& userDir, std::optional<engine::FileLock>& lock);

// Whenever the player may leave (pause, quit): the trusted time is kept and the store's backup
// refreshed.
void KeepProgressSafe();

}  // namespace app
