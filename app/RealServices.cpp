/*
 * Opens the store, the clocks and the audio, keeps a second program out of the save folder and
 * saves on request. LockSaveFolder and InstallRealServices find the folder through the same
 * helper, so the folder locked is the one the store opens. The lock is meant to come first, and
 * KeepProgressSafe needs the services installed.
 */
#include "app/RealServices.h"

#include <memory>

#include "app/GameIdentity.h"
#include "engine/audio/AudioSystem.h"
#include "engine/store/DeviceClock.h"
#include "engine/store/PrefStore.h"
#include "engine/store/SqlitePrefStore.h"
#include "engine/store/SystemBootClock.h"
#include "engine/store/SystemDeviceClock.h"
#include "engine/store/SystemTrustedClock.h"
#include "engine/store/TrustedClock.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"

namespace app {
namespace {

constexpr const char* kSaveLockName = "save.lock";

// The folder given by --userdir, or the user's data folder.
std::filesystem::path SaveFolder(const std::filesystem::path& userDir) {
    return userDir.empty() ? engine::SqlitePrefStore::UserDataFolder(GameIdentity::kName) : userDir;
}

}  // namespace

void InstallRealServices(const std::filesystem::path& userDir, bool headless) {
    const auto folder = SaveFolder(userDir);
    engine::Services::Install<engine::PrefStore>(
        std::shared_ptr<engine::PrefStore>(engine::SqlitePrefStore::OpenInFolder(folder)));
    // One clock object serves twice: installed as the device clock and handed to the trusted
    // clock.
    auto wall = std::make_shared<engine::SystemDeviceClock>();
    engine::Services::Install<engine::DeviceClock>(wall);
    // The trusted clock keeps its time in the store, so it comes after it.
    engine::Services::Install<engine::TrustedClock>(
        std::make_shared<engine::SystemTrustedClock>(*wall, std::make_unique<engine::SystemBootClock>()));
    engine::Services::Install<engine::AudioSystem>(headless ? engine::AudioSystem::OpenRecording()
                                                            : engine::AudioSystem::OpenDevice());
}

bool LockSaveFolder(const std::filesystem::path& userDir, std::optional<engine::FileLock>& lock) {
    const auto folder = SaveFolder(userDir);
    if (folder.empty()) return true;  // nothing on disk to share
    std::error_code ignored;  // a folder that cannot be made is the store's to report
    std::filesystem::create_directories(folder, ignored);
    const auto file = folder / kSaveLockName;
    lock = engine::FileLock::TryLock(file);
    // A failed attempt refuses the run only if the file is also reported as locked. When the lock
    // could not be had for another reason, the run goes on without one.
    if (lock || !engine::FileLock::IsLocked(file)) return true;
    engine::Log::Error(std::string("Another ") + GameIdentity::kName + " is already playing from the save folder \"" + folder.string() +
                       "\"; close it before starting this one.");
    return false;
}

void KeepProgressSafe() {
    // The time goes into the store before the backup is refreshed, so the backup includes it.
    engine::TrustedTime().Save();
    engine::Prefs().RefreshBackup();
}

}  // namespace app
