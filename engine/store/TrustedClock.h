#pragma once

#include "engine/store/DateTime.h"

namespace engine {

// "Now" for trips, timers and rewards: a clock that changes of the device time cannot move. Setting
// the device clock back or forward neither lengthens, shortens nor replays anything.
class TrustedClock {
public:
    virtual ~TrustedClock() = default;
    virtual DateTime Now() const = 0;
    // Moves this clock forward (the script command "advance S"); a real clock keeps an offset.
    virtual void Advance(double seconds) = 0;
    // Keeps the current time as the floor for later runs (on pause and quit).
    virtual void Save() {}
};

// The installed trusted clock (Services::Get<TrustedClock>()). With none installed, the system's
// trusted clock is installed in its place and a warning logged.
TrustedClock& TrustedTime();

}  // namespace engine
