/*
 * Answers with a language set by the caller when there is one, and otherwise asks SDL on each
 * call, so a change in the system's preference can show up without a restart.
 */
#include "engine/platform/DeviceQueries.h"

#include <SDL.h>

#include <optional>

namespace engine {

namespace {
std::optional<SystemLocale>& Chosen() {
    static std::optional<SystemLocale> chosen;
    return chosen;
}
}  // namespace

RuntimePlatform DeviceQueries::Platform() { return RuntimePlatform::Desktop; }

SystemLocale DeviceQueries::SystemLanguage() {
    if (Chosen()) return *Chosen();
    SystemLocale locale{"en", ""};
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // The strings belong to SDL's list, so they are copied before it is freed.
        if (locales[0].language) {
            locale.language = locales[0].language;
            locale.country = locales[0].country ? locales[0].country : "";
        }
        SDL_free(locales);
    }
    return locale;
}

void DeviceQueries::SetSystemLanguage(SystemLocale locale) { Chosen() = std::move(locale); }

void DeviceQueries::Reset() {
    Chosen().reset();
    Screen::Inject(0, 0);
}

}  // namespace engine
