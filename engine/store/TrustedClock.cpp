/*
 * Hands out the installed trusted clock, or builds one from the device and boot clocks.
 */
#include "engine/store/TrustedClock.h"

#include <memory>

#include "engine/store/SystemBootClock.h"
#include "engine/store/SystemTrustedClock.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"

namespace engine {

TrustedClock& TrustedTime() {
    if (TrustedClock* clock = Services::Get<TrustedClock>()) return *clock;
    Log::Warning("No trusted clock installed; using the system's.");
    auto fallback = std::make_shared<SystemTrustedClock>(DeviceTime(), std::make_unique<SystemBootClock>());
    // Once installed, the fallback is what later calls find, so its start point and offset carry
    // on.
    Services::Install<TrustedClock>(fallback);
    return *fallback;
}

}  // namespace engine
