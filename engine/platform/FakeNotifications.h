#pragma once

#include <string>
#include <vector>

#include "engine/platform/NotificationSchedule.h"
#include "engine/platform/Notifications.h"

namespace engine {

// Notifications for tests: records every call, keeps the schedule in memory and "shows" due
// notifications by moving them to Delivered().
class FakeNotifications final : public Notifications {
public:
    void RequestPermission() override;
    void Schedule(const LocalNotification& notification) override;
    void CancelAll() override;
    void ClearShown() override;
    void Update(DateTime now) override;

    // The calls in order: "RequestPermission", "Schedule", "CancelAll", "ClearShown".
    const std::vector<std::string>& Calls() const { return calls; }
    const std::vector<LocalNotification>& Scheduled() const { return schedule.pending; }
    const std::vector<LocalNotification>& Delivered() const { return delivered; }
    // Delivered and not cleared since.
    const std::vector<LocalNotification>& OnScreen() const { return onScreen; }

private:
    std::vector<std::string> calls;
    NotificationSchedule schedule;
    std::vector<LocalNotification> delivered;
    std::vector<LocalNotification> onScreen;
};

}  // namespace engine
