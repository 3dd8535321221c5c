#pragma once

#include "engine/store/DeviceClock.h"
#include "engine/store/TrustedClock.h"

namespace engine {

// A clock for tests: it reads what it was set to and moves only when told.
template <class Clock>
class FakeClock final : public Clock {
public:
    explicit FakeClock(DateTime start) : now(start) {}
    DateTime Now() const override { return now; }
    void Advance(double seconds) override { now = now.AddSeconds(seconds); }
    void Set(DateTime time) { now = time; }

private:
    DateTime now;
};

using FakeDeviceClock = FakeClock<DeviceClock>;
using FakeTrustedClock = FakeClock<TrustedClock>;

}  // namespace engine
