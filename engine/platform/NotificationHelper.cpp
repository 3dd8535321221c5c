#include "engine/platform/NotificationHelper.h"

#include <algorithm>

#include "engine/platform/FileLock.h"

namespace engine {

NotificationHelper::NotificationHelper(const std::filesystem::path& dataFolder, NotificationDisplay& display)
    : files(dataFolder), display(display) {}

std::optional<DateTime> NotificationHelper::Look(DateTime now) {
    auto lock = FileLock::Lock(files.scheduleLock);
    // Checked under the schedule's lock: a game that starts takes its mark before it reads the
    // schedule, so nothing shown here is missed by it.
    if (FileLock::IsLocked(files.gameLock)) return std::nullopt;

    NotificationSchedule schedule = NotificationSchedule::Load(files.schedule);
    const auto due = schedule.TakeDue(now);
    for (const LocalNotification& notification : due) {
        if (auto id = display.Show(notification)) schedule.shown.push_back(*id);
    }
    if (!due.empty()) schedule.Save(files.schedule);
    return schedule.NextDue();
}

std::chrono::milliseconds NotificationHelper::SleepBefore(DateTime next, DateTime now) {
    // Rounded up: waking a moment early would only find nothing due yet.
    const auto ahead = std::chrono::microseconds((next - now).TotalMicroseconds());
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(ahead);
    return std::clamp(wait, std::chrono::milliseconds(0), std::chrono::milliseconds(LookEvery));
}

}  // namespace engine
