/*
 * Stands between the game and the device's notification service, which may be absent: cancelling
 * and scheduling then only log a warning. CreateNotification filters by the player's setting and
 * the fire date before it schedules. NotificationRoom is separate and works only on the stored
 * return dates.
 */
#include "services/notifications/NotificationMngr.h"

#include "core/localisation/LanguageWizard.h"
#include "core/save/DateEvents.h"
#include "core/save/StoredInt.h"
#include "core/settings/Settings.h"
#include "engine/platform/Notifications.h"
#include "engine/store/DeviceClock.h"
#include "engine/store/TrustedClock.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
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

void NotificationMngr::CreateNotification(engine::DateTime returnTime, const std::string& message, int notificationID) {
    // The stored lock is 0 or 1, and 1 turns scheduling off.
    const int locked = StoredInt("NotificationMngr", Settings::NotificationLockKey, 0, [](int value) { return value == 0 || value == 1; });
    if (locked == 1) return;
    // A notice due exactly now still goes through. The ID serves only this test and is not passed
    // to the service, so notices with equal IDs are each scheduled.
    if (notificationID != AnyTime && engine::DeviceTime().Now() > returnTime) return;
    engine::Notifications* notifications = engine::Services::Get<engine::Notifications>();
    const std::string text = message.empty() ? GetRandomNotificationMessage() : message;
    if (!notifications) {
        engine::Log::Warning("NotificationMngr: no notification service is installed; \"" + text + "\" is not scheduled");
        return;
    }
    notifications->Schedule({.title = Title, .text = text, .fireAt = returnTime, .sound = Sound});
}

std::string NotificationMngr::GetRandomNotificationMessage() {
    const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(randomShareMSG.size())));
    return LanguageWizard::GetGameText(randomShareMSG[pick]);
}

int NotificationMngr::NotificationRoom() {
    const engine::DateTime now = engine::TrustedTime().Now();
    int room = -1;
    engine::DateTime earliest;
    for (int r = 0; r < RoomController::TotalRooms; ++r) {
        // A minimum date is a trip never made or already collected.
        const engine::DateTime back = DateEvents::GetDate(CatTravelController::ReturnDateKey(r));
        if (back.IsMinValue() || back > now) continue;
        // At 10:00, with room 2 back since 09:00 and room 4 since 08:00, room 4 wins. The strict
        // comparison keeps the lower room on a tie, and the test for -1 comes first because
        // earliest holds no real date yet.
        if (room < 0 || back < earliest) {
            room = r;
            earliest = back;
        }
    }
    return room;
}
