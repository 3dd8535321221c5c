#include "services/notifications/NotificationMngr.h"

#include "core/save/DateEvents.h"
#include "core/settings/Settings.h"
#include "engine/platform/Notifications.h"
#include "engine/store/TrustedClock.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"
#include "rooms/CatTravelController.h"
#include "rooms/RoomController.h"

void NotificationMngr::CancelNotifications() {
    engine::Notifications* notifications = engine::Services::Get<engine::Notifications>();
    if (!notifications) {
        engine::Log::Warning("NotificationMngr: no notification service is installed; there is nothing to cancel");
        return;
    }
    notifications->ClearShown();
    notifications->CancelAll();
}

void NotificationMngr::CreateNotification(const engine::LocalNotification& notification) {
    if (Settings::Blocked(Settings::NotificationLockKey)) return;
    engine::Notifications* notifications = engine::Services::Get<engine::Notifications>();
    if (!notifications) {
        engine::Log::Warning("NotificationMngr: no notification service is installed; \"" + notification.title +
                             "\" is not scheduled");
        return;
    }
    notifications->Schedule(notification);
}

int NotificationMngr::NotificationRoom() {
    const engine::DateTime now = engine::TrustedTime().Now();
    int room = -1;
    engine::DateTime earliest;
    for (int r = 0; r < RoomController::TotalRooms; ++r) {
        // A minimum date is a trip never made or already collected.
        const engine::DateTime back = DateEvents::GetDate(CatTravelController::ReturnDateKey(r));
        if (back.IsMinValue() || back > now) continue;
        if (room < 0 || back < earliest) {
            room = r;
            earliest = back;
        }
    }
    return room;
}
