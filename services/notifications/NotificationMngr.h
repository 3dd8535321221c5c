#pragma once

#include <array>
#include <string>

#include "engine/store/DateTime.h"
#include "texts/Game.h"

// The game's local notifications, over the device's notification service, and the room that a
// pet back from its trip makes the one to open first.
class NotificationMngr {
public:
    static constexpr const char* Title = "Mirthhoofs";
    static constexpr const char* Sound = "Double_Bark.mp3";
    // Schedules a fire date in the past too.
    static constexpr int AnyTime = -2;
    static constexpr std::array<Game::rowIds, 3> randomShareMSG{
        Game::rowIds::Notiications_ComeBack_1, Game::rowIds::Notiications_ComeBack_2,
        Game::rowIds::Notiications_ComeBack_3};

    // Takes away the game's notifications on screen, then withdraws every scheduled one.
    static void CancelNotifications();
    // Schedules one notice at `returnTime` (an empty message: a come-back line), unless the player
    // turned notifications off or the device clock is already past it.
    static void CreateNotification(engine::DateTime returnTime, const std::string& message, int notificationID);
    static std::string GetRandomNotificationMessage();
    // The room whose pet came back earliest by the trusted clock (the lower room on equal return
    // dates), or -1 when no pet is back. Writes nothing.
    static int NotificationRoom();
};
