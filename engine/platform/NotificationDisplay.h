#pragma once

#include <cstdint>
#include <optional>

#include "engine/platform/Notifications.h"

namespace engine {

// Puts notifications on the desktop and takes them away again.
class NotificationDisplay {
public:
    virtual ~NotificationDisplay() = default;
    // The id the desktop gave the notification; nothing when it could not be shown.
    virtual std::optional<std::uint32_t> Show(const LocalNotification& notification) = 0;
    virtual void Close(std::uint32_t id) = 0;
};

}  // namespace engine
