#pragma once

#include <string>

#include "engine/platform/NotificationDisplay.h"

namespace engine {

// The desktop's notification service (freedesktop.org notifications): shown with notify-send,
// closed over D-Bus with gdbus.
class FreedesktopDisplay final : public NotificationDisplay {
public:
    // appName: the application the desktop shows them under, and the title of an untitled one.
    explicit FreedesktopDisplay(std::string appName) : appName(std::move(appName)) {}

    std::optional<std::uint32_t> Show(const LocalNotification& notification) override;
    void Close(std::uint32_t id) override;

private:
    std::string appName;
};

}  // namespace engine
