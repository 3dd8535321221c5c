#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/platform/FileLock.h"
#include "engine/platform/NotificationDisplay.h"
#include "engine/platform/NotificationSchedule.h"
#include "engine/platform/Notifications.h"

namespace engine {

// Local notifications on the desktop. The schedule lives in the user's data folder; while the game
// runs, Update shows what comes due, and at quit a small helper program takes over, shows the
// rest at their time and ends as soon as the game starts again.
class DesktopNotifications final : public Notifications {
public:
    // display: the desktop's notification service (a FreedesktopDisplay);
    // helperProgram: the path of the helper program; empty for none.
    DesktopNotifications(std::filesystem::path dataFolder, std::shared_ptr<NotificationDisplay> display,
                         std::filesystem::path helperProgram);

    void RequestPermission() override;
    void Schedule(const LocalNotification& notification) override;
    void CancelAll() override;
    void ClearShown() override;
    void Update(DateTime now) override;

    // At quit: stops marking the game as running and leaves what is still scheduled to the helper.
    void HandOverToHelper();

    const NotificationSchedule& Current() const { return schedule; }

private:
    void Save();

    std::filesystem::path dataFolder;
    NotificationFiles files;
    std::shared_ptr<NotificationDisplay> display;
    std::filesystem::path helperProgram;
    std::optional<FileLock> running;
    NotificationSchedule schedule;
};

}  // namespace engine
