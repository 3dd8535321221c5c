/*
 * Logs the calls and moves due notifications from the schedule into two lists, of which ClearShown
 * empties only the one on screen; Update itself leaves no entry in the log.
 */
#include "engine/platform/FakeNotifications.h"

namespace engine {

void FakeNotifications::RequestPermission() { calls.push_back("RequestPermission"); }

void FakeNotifications::Schedule(const LocalNotification& notification) {
    calls.push_back("Schedule");
    schedule.pending.push_back(notification);
}

void FakeNotifications::CancelAll() {
    calls.push_back("CancelAll");
    schedule.pending.clear();
}

void FakeNotifications::ClearShown() {
    calls.push_back("ClearShown");
    onScreen.clear();
}

void FakeNotifications::Update(DateTime now) {
    for (LocalNotification& due : schedule.TakeDue(now)) {
        // Copied here first, because the next line moves it away.
        delivered.push_back(due);
        onScreen.push_back(std::move(due));
    }
}

}  // namespace engine
