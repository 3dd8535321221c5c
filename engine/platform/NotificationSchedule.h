#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/platform/Notifications.h"

namespace engine {

// The files the game and the notification helper share in the user's data folder.
struct NotificationFiles {
    explicit NotificationFiles(const std::filesystem::path& folder);
    std::filesystem::path schedule;      // the schedule, JSON
    std::filesystem::path scheduleLock;  // held while the schedule is read or replaced
    std::filesystem::path gameLock;      // held by the running game
    std::filesystem::path helperLock;    // held by the running helper: one at a time
};

// The desktop's notifications: those waiting for their time and the ones on screen.
struct NotificationSchedule {
    std::vector<LocalNotification> pending;  // in the order they were scheduled
    std::vector<std::uint32_t> shown;        // ids the desktop's notification service gave them

    // A missing file is an empty schedule; an unreadable one too, with a warning.
    static NotificationSchedule Load(const std::filesystem::path& file);
    // Replaces the file in one step, so a reader never sees half of it. False (and a warning) on failure.
    bool Save(const std::filesystem::path& file) const;

    // Removes and answers the pending notifications due at now, earliest first.
    std::vector<LocalNotification> TakeDue(DateTime now);
    std::optional<DateTime> NextDue() const;
};

}  // namespace engine
