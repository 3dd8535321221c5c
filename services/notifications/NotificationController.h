#pragma once

// What the game leaves behind on the device when the player goes: the withdrawal of what was
// scheduled and the moment the player left.
class NotificationController {
public:
    static constexpr const char* LastTimeOnAppKey = "LastTimeOnApp";

    static void CreateNotifications();
};
