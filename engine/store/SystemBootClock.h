#pragma once

#include "engine/store/BootClock.h"

namespace engine {

// CLOCK_BOOTTIME and the kernel's boot id.
class SystemBootClock final : public BootClock {
public:
    TimeSpan SinceBoot() const override;
    std::string BootId() const override;
};

}  // namespace engine
