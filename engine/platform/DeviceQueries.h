#pragma once

#include <string>

#include "engine/render/Screen.h"

namespace engine {

enum class RuntimePlatform { Android, IPhonePlayer, Desktop };

// A language as the system reports it: ISO 639 language ("en", "zh") and ISO 3166 country
// ("TW"; may be empty), as SDL's preferred locales give them.
struct SystemLocale {
    std::string language;
    std::string country;
    bool operator==(const SystemLocale&) const = default;
};

// What the game asks about the device it runs on. Tests and scripts may set each answer.
class DeviceQueries {
public:
    // Pixels as the game sees them: the logical canvas unless injected; never zero.
    static int ScreenWidth() { return Screen::width(); }
    static int ScreenHeight() { return Screen::height(); }
    static void SetScreenSize(int width, int height) { Screen::Inject(width, height); }

    // Always Desktop for this build (the game's desktop behaviour is its "other platform" path).
    static RuntimePlatform Platform();

    // The user's first preferred locale; English when the system names none.
    static SystemLocale SystemLanguage();
    static void SetSystemLanguage(SystemLocale locale);
    static void Reset();
};

}  // namespace engine
