#include "engine/platform/FreedesktopDisplay.h"

#include <charconv>
#include <string>

#include "engine/platform/ChildProcess.h"
#include "engine/util/Log.h"

namespace engine {

std::optional<std::uint32_t> FreedesktopDisplay::Show(const LocalNotification& notification) {
    // The service needs a summary line; the game's name stands in for a missing title.
    const std::string summary = notification.title.empty() ? appName : notification.title;
    // "--" ends the options: a text that starts with "-" stays a text.
    auto output = ChildProcess::Run(
        {"notify-send", "--app-name=" + appName, "--print-id", "--", summary, notification.text});
    if (!output) {
        Log::Warning("Notifications: the desktop's notification service did not show a notification.");
        return std::nullopt;
    }
    std::uint32_t id = 0;
    const char* begin = output->data();
    const char* end = begin + output->size();
    if (std::from_chars(begin, end, id).ec != std::errc()) return std::nullopt;
    return id;
}

void FreedesktopDisplay::Close(std::uint32_t id) {
    // A notification the user already dismissed is no longer there to close: nothing to report.
    ChildProcess::Run({"gdbus", "call", "--session", "--dest", "org.freedesktop.Notifications",
                       "--object-path", "/org/freedesktop/Notifications", "--method",
                       "org.freedesktop.Notifications.CloseNotification", std::to_string(id)});
}

}  // namespace engine
