/*
 * Builds a time from one wall clock reading plus the boot clock's count since then. The
 * constructor settles the starting point from the wall clock and the saved preferences, then saves
 * at once. Now derives the time from the boot clock and, as a side effect, saves it again when the
 * last save is old enough.
 */
#include "engine/store/SystemTrustedClock.h"

#include <charconv>

#include "engine/store/PrefStore.h"
#include "engine/store/PrefTransaction.h"
#include "engine/util/Log.h"

namespace engine {
namespace {

// Accepts only text that is a whole number from first to last character: "120" parses, while "",
// "120x" and an out-of-range number give nothing.
std::optional<TimeSpan> ParseMicros(const std::string& text) {
    std::int64_t micros = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), micros);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return TimeSpan::FromMicroseconds(micros);
}

}  // namespace

SystemTrustedClock::SystemTrustedClock(const DeviceClock& wall, std::unique_ptr<BootClock> bootClock)
    : boot(std::move(bootClock)), bootId(boot->BootId()), startSinceBoot(boot->SinceBoot()), start(wall.Now()) {
    const PrefStore& store = Prefs();
    if (store.HasKey(LastNowKey)) {
        const std::string text = store.GetString(LastNowKey);
        if (const std::optional<DateTime> kept = DateTime::TryParse(text)) {
            const std::optional<TimeSpan> keptSinceBoot = ParseMicros(store.GetString(SinceBootKey));
            // The boot count restarts at a reboot, so the two counts may be subtracted only under
            // the same non-empty id and when the kept one isn't the larger.
            const bool sameBoot = !bootId.empty() && store.GetString(BootIdKey) == bootId && keptSinceBoot &&
                                  *keptSinceBoot <= startSinceBoot;
            const DateTime wall = start;
            // Kept 12:00 at 100 s since boot and started at 400 s gives 12:05, whatever the wall
            // clock says.
            const DateTime resumed = sameBoot ? *kept + (startSinceBoot - *keptSinceBoot) : std::max(wall, *kept);
            // A kept time far ahead of the device was not reached by waiting: it would hold every trip out.
            if (*kept - wall > MostAheadOfDevice) {
                Log::Warning("Trusted clock: the kept time " + kept->ToString() + " lies more than a day ahead of the device's " +
                             wall.ToString() + "; it was dropped and the clock goes on from the device time.");
            } else {
                start = resumed;
            }
        } else {
            Log::Warning("Trusted clock: the kept time \"" + text + "\" is unreadable and was ignored.");
        }
    }
    // Also sets lastSave, from which Now counts its first interval.
    SaveAt(startSinceBoot);
}

DateTime SystemTrustedClock::Now() const {
    const TimeSpan sinceBoot = boot->SinceBoot();
    if ((sinceBoot - lastSave).TotalSeconds() >= SaveEverySeconds) SaveAt(sinceBoot);
    return At(sinceBoot);
}

void SystemTrustedClock::SaveAt(TimeSpan sinceBoot) const {
    PrefStore& store = Prefs();
    // The three values belong together: a time paired with another save's boot count would resume
    // at a wrong moment.
    PrefTransaction together(store);
    store.SetString(LastNowKey, At(sinceBoot).ToString());
    store.SetString(BootIdKey, bootId);
    store.SetString(SinceBootKey, std::to_string(sinceBoot.TotalMicroseconds()));
    together.Commit();
    lastSave = sinceBoot;
}

}  // namespace engine
