#include "engine/platform/FreedesktopDisplay.h"

#include <charconv>
#include <string>
#include <vector>

#include "engine/platform/ChildProcess.h"
#include "engine/util/Log.h"

namespace engine {

namespace {

// The service reads a little markup in the body; the game's text (a pet's typed name in it) is
// shown as it stands.
std::string EscapedBody(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

}  // namespace

std::optional<std::filesystem::path> FreedesktopDisplay::ClipFile(const std::string& sound) const {
    const std::filesystem::path stem = std::filesystem::path(sound).stem();
    // Only a bare clip name: a name with folders in it never reaches outside the clip folders.
    if (stem.empty() || std::filesystem::path(sound).has_parent_path()) return std::nullopt;
    for (const std::filesystem::path& root : clipRoots) {
        for (const char* extension : {".wav", ".ogg"}) {
            std::filesystem::path file = root / "AudioClips" / stem;
            file += extension;
            std::error_code error;
            if (std::filesystem::is_regular_file(file, error)) return std::filesystem::absolute(file, error);
        }
    }
    return std::nullopt;
}

std::optional<std::uint32_t> FreedesktopDisplay::Show(const LocalNotification& notification) {
    // The service needs a summary line; the game's name stands in for a missing title.
    const std::string summary = notification.title.empty() ? appName : notification.title;
    std::vector<std::string> arguments = {"notify-send", "--app-name=" + appName, "--print-id"};
    if (!notification.sound.empty()) {
        if (const auto clip = ClipFile(notification.sound)) {
            arguments.push_back("--hint=string:sound-file:" + clip->string());
        } else {
            Log::Warning("Notifications: no clip \"" + notification.sound + "\" is installed; the desktop's own sound plays.");
        }
    }
    // "--" ends the options: a text that starts with "-" stays a text.
    arguments.insert(arguments.end(), {"--", summary, EscapedBody(notification.text)});
    auto output = ChildProcess::Run(arguments);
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
