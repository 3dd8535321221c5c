#pragma once

#include <memory>
#include <string>

#include "engine/store/BootClock.h"
#include "engine/store/DeviceClock.h"
#include "engine/store/TrustedClock.h"

namespace engine {

// The trusted clock of a real run. It reads the wall clock once, at start, and from then on moves
// with the boot clock, so changing the device time while the game runs changes nothing. It keeps
// its time in the preference store (engine::Prefs(), at start, every minute and on Save) and starts
// from there: within the same boot it goes on by the boot clock's count since that save, so the
// device time moved between runs counts for nothing either; after a reboot it starts at the wall
// clock, but never below the kept time. A clock set back can neither lengthen nor replay anything.
// A kept time more than a day ahead of the device time is dropped: the clock starts at the device time.
class SystemTrustedClock final : public TrustedClock {
public:
    static constexpr const char* LastNowKey = "TrustedClock_LastNow";
    static constexpr const char* BootIdKey = "TrustedClock_BootId";
    static constexpr const char* SinceBootKey = "TrustedClock_SinceBoot";
    static constexpr double SaveEverySeconds = 60;
    static constexpr TimeSpan MostAheadOfDevice = TimeSpan::FromMicroseconds(TimeSpan::MicrosPerDay);

    SystemTrustedClock(const DeviceClock& wall, std::unique_ptr<BootClock> boot);

    DateTime Now() const override;
    void Advance(double seconds) override { offset = offset + TimeSpan::FromSeconds(seconds); }
    void Save() override { SaveAt(boot->SinceBoot()); }

private:
    DateTime At(TimeSpan sinceBoot) const { return start + (sinceBoot - startSinceBoot) + offset; }
    void SaveAt(TimeSpan sinceBoot) const;

    std::unique_ptr<BootClock> boot;
    std::string bootId;
    TimeSpan startSinceBoot;
    DateTime start;
    TimeSpan offset;
    mutable TimeSpan lastSave;
};

}  // namespace engine
