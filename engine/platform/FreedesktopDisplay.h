#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/NotificationDisplay.h"

namespace engine {

// The desktop's notification service (freedesktop.org notifications): shown with notify-send,
// closed over D-Bus with gdbus. A notification's clip plays through the service's sound-file hint.
class FreedesktopDisplay final : public NotificationDisplay {
public:
    // appName: the application the desktop shows them under, and the title of an untitled one;
    // clipRoots: the resource roots whose AudioClips/ folder holds the game's clips.
    FreedesktopDisplay(std::string appName, std::vector<std::filesystem::path> clipRoots)
        : appName(std::move(appName)), clipRoots(std::move(clipRoots)) {}

    std::optional<std::uint32_t> Show(const LocalNotification& notification) override;
    void Close(std::uint32_t id) override;

    // The installed file of the clip named like "Double_Bark.mp3": the synthesised one of the same
    // stem; nothing when no root holds it.
    std::optional<std::filesystem::path> ClipFile(const std::string& sound) const;

private:
    std::string appName;
    std::vector<std::filesystem::path> clipRoots;
};

}  // namespace engine
