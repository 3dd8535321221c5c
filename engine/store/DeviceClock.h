#pragma once

#include "engine/store/DateTime.h"

namespace engine {

// The device's wall clock: what the player's device says the time is, including any change the
// player made to it. The game reads it only where the device's own time is meant.
class DeviceClock {
public:
    virtual ~DeviceClock() = default;
    virtual DateTime Now() const = 0;
    // Moves this clock forward (the script command "advance S"); a real clock keeps an offset.
    virtual void Advance(double seconds) = 0;
};

// The installed device clock (Services::Get<DeviceClock>()). With none installed, the system's clock
// is installed in its place and a warning logged.
DeviceClock& DeviceTime();

}  // namespace engine
