#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

#include "engine/platform/NotificationDisplay.h"
#include "engine/platform/NotificationSchedule.h"

namespace engine {

// The work of the notification helper, the small program that shows the game's notifications
// while the game is closed.
class NotificationHelper {
public:
    // How long the helper sleeps at most between two looks: it notices a game started again
    // (and a machine woken from sleep) within this time.
    static constexpr std::chrono::seconds LookEvery{2};

    NotificationHelper(const std::filesystem::path& dataFolder, NotificationDisplay& display);

    // One look at the schedule: shows what is due at now. Answers when the next notification is
    // due, or nothing when the helper should end: the game runs again or nothing is left.
    std::optional<DateTime> Look(DateTime now);

    // How long to sleep at now before the next look, for a notification due at next.
    static std::chrono::milliseconds SleepBefore(DateTime next, DateTime now);

private:
    NotificationFiles files;
    NotificationDisplay& display;
};

}  // namespace engine
