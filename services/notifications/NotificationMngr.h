#pragma once

namespace engine {
struct LocalNotification;
}

// The game's local notifications, over the device's notification service, and the room that a
// pet back from its trip makes the one to open first.
class NotificationMngr {
public:
    // Takes away the game's notifications on screen, then withdraws every scheduled one.
    static void CancelNotifications();
    // Schedules one local notification, unless the player turned notifications off in settings.
    static void CreateNotification(const engine::LocalNotification& notification);
    // The room whose pet came back earliest by the trusted clock (the lower room on equal return
    // dates), or -1 when no pet is back. Writes nothing.
    static int NotificationRoom();
};
