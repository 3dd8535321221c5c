#pragma once

#include "engine/store/DeviceClock.h"

namespace engine {

// The system's wall clock, plus whatever Advance added.
class SystemDeviceClock final : public DeviceClock {
public:
    DateTime Now() const override;
    void Advance(double seconds) override { offset = offset + TimeSpan::FromSeconds(seconds); }

private:
    TimeSpan offset;
};

}  // namespace engine
