/*
 * Answers the installed clock; the first call that finds none installs a SystemDeviceClock, so
 * later calls find that one and do not warn again.
 */
#include "engine/store/DeviceClock.h"

#include <memory>

#include "engine/store/SystemDeviceClock.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"

namespace engine {

DeviceClock& DeviceTime() {
    if (DeviceClock* clock = Services::Get<DeviceClock>()) return *clock;
    Log::Warning("No device clock installed; using the system clock.");
    auto fallback = std::make_shared<SystemDeviceClock>();
    Services::Install<DeviceClock>(fallback);
    return *fallback;
}

}  // namespace engine
