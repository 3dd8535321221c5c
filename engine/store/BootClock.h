#pragma once

#include <string>

#include "engine/store/TimeSpan.h"

namespace engine {

// What the machine tells of its current boot: a steady count of the time since it started, which
// the player cannot set, and an identity that changes at every boot.
class BootClock {
public:
    virtual ~BootClock() = default;
    // Counts time spent suspended too, so a trip goes on while the device sleeps.
    virtual TimeSpan SinceBoot() const = 0;
    // Empty when the system does not tell.
    virtual std::string BootId() const = 0;
};

}  // namespace engine
