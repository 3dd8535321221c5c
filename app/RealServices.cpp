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
#include "engine/util/Services.h"

namespace app {

void InstallRealServices(const std::filesystem::path& userDir, bool headless) {
    const auto folder = userDir.empty() ? engine::SqlitePrefStore::UserDataFolder(GameIdentity::kName) : userDir;
    engine::Services::Install<engine::PrefStore>(
        std::shared_ptr<engine::PrefStore>(engine::SqlitePrefStore::OpenInFolder(folder)));
    auto wall = std::make_shared<engine::SystemDeviceClock>();
    engine::Services::Install<engine::DeviceClock>(wall);
    // The trusted clock keeps its time in the store, so it comes after it.
    engine::Services::Install<engine::TrustedClock>(
        std::make_shared<engine::SystemTrustedClock>(*wall, std::make_unique<engine::SystemBootClock>()));
    engine::Services::Install<engine::AudioSystem>(headless ? engine::AudioSystem::OpenRecording()
                                                            : engine::AudioSystem::OpenDevice());
}

}  // namespace app
