#pragma once

#include <string>

#include "engine/store/DateTime.h"

namespace engine {

struct LocalNotification {
    std::string title;
    std::string text;
    DateTime fireAt;
    int id = 0;
    int badge = 0;
    std::string sound;  // a clip the game ships, by file name; empty: the device's own
    bool operator==(const LocalNotification&) const = default;
};

// The device's local notifications: shown by the system at their time, also while the game is
// closed.
class Notifications {
public:
    virtual ~Notifications() = default;

    // Permission for alerts, sounds and badges together.
    virtual void RequestPermission() = 0;
    virtual void Schedule(const LocalNotification& notification) = 0;
    // Withdraws every scheduled notification not yet shown.
    virtual void CancelAll() = 0;
    // Takes away every notification already shown.
    virtual void ClearShown() = 0;
    // Once a frame: shows the scheduled notifications that have come due while the game runs.
    virtual void Update(DateTime now) = 0;
};

}  // namespace engine
