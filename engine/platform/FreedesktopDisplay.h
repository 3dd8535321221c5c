#pragma once

#include "engine/platform/NotificationDisplay.h"

namespace engine {

// The desktop's notification service (freedesktop.org notifications): shown with notify-send,
// closed over D-Bus with gdbus.
class FreedesktopDisplay final : public NotificationDisplay {
public:
    std::optional<std::uint32_t> Show(const LocalNotification& notification) override;
    void Close(std::uint32_t id) override;
};

}  // namespace engine
