#pragma once

#include <filesystem>

namespace app {

// The services of a real run: the preference store in the user's folder (`userDir`, or the user's
// data folder when empty), the system's device and trusted clocks, and the audio: the sound
// device, or the recording back end when headless.
void InstallRealServices(const std::filesystem::path& userDir, bool headless);

}  // namespace app
