/*
 * Keeps the notification schedule in memory and writes it to the data folder after each change, so
 * that the helper can carry on from the file once the game quits. One lock marks the game as
 * running for as long as this object holds it, while a second is taken briefly around each read or
 * write of the schedule file.
 */
#include "engine/platform/DesktopNotifications.h"

#include <system_error>
#include <utility>

#include "engine/platform/ChildProcess.h"
#include "engine/platform/FreedesktopDisplay.h"
#include "engine/util/Log.h"

namespace engine {

// The members are built from each other in declaration order: files reads this->dataFolder because
// the parameter of that name has already been moved from.
DesktopNotifications::DesktopNotifications(std::filesystem::path dataFolder,
                                           std::shared_ptr<NotificationDisplay> display,
                                           std::filesystem::path helperProgram)
    : dataFolder(std::move(dataFolder)),
      files(this->dataFolder),
      display(std::move(display)),
      helperProgram(std::move(helperProgram)) {
    std::error_code error;
    std::filesystem::create_directories(this->dataFolder, error);
    // Marked as running first: a helper that sees the mark ends before touching the schedule again.
    running = FileLock::TryLock(files.gameLock);
    if (!running) Log::Warning("Notifications: another copy of the game seems to be running.");
    auto lock = FileLock::Lock(files.scheduleLock);
    schedule = NotificationSchedule::Load(files.schedule);
}

void DesktopNotifications::RequestPermission() {
    // The desktop asks nobody: notifications are always allowed.
}

void DesktopNotifications::Schedule(const LocalNotification& notification) {
    schedule.pending.push_back(notification);
    Save();
}

void DesktopNotifications::CancelAll() {
    if (schedule.pending.empty()) return;
    schedule.pending.clear();
    Save();
}

void DesktopNotifications::ClearShown() {
    if (schedule.shown.empty()) return;
    for (std::uint32_t id : schedule.shown) display->Close(id);
    schedule.shown.clear();
    Save();
}

void DesktopNotifications::Update(DateTime now) {
    auto next = schedule.NextDue();
    // A notification due exactly now is shown, and a call with nothing due returns before any file
    // is written.
    if (!next || *next > now) return;
    for (const LocalNotification& due : schedule.TakeDue(now)) {
        // Only ids the display hands back are kept, since ClearShown can close nothing without
        // one.
        if (auto id = display->Show(due)) schedule.shown.push_back(*id);
    }
    Save();
}

void DesktopNotifications::HandOverToHelper() {
    // The mark must go before the helper starts, or the helper would find the game still running
    // and end.
    running.reset();
    if (schedule.pending.empty()) return;
    std::error_code error;
    if (helperProgram.empty() || !std::filesystem::exists(helperProgram, error)) {
        Log::Warning("Notifications: no notification helper; what is scheduled shows only while the game runs.");
        return;
    }
    if (!ChildProcess::StartDetached({helperProgram.string(), dataFolder.string()})) {
        Log::Warning("Notifications: the notification helper could not be started.");
    }
}

void DesktopNotifications::Save() {
    auto lock = FileLock::Lock(files.scheduleLock);
    schedule.Save(files.schedule);
}

}  // namespace engine
