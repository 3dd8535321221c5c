/*
 * Decides from environment variables and files on disk whether opening a sound device is worth
 * trying. NothingToPlayOn checks one kind of clue after another and returns nothing at the first
 * it finds; a reason comes back only when none turns up.
 */
#include "engine/audio/SoundOutputProbe.h"

#include <SDL.h>

#include <cstdlib>

namespace engine {

namespace fs = std::filesystem;

namespace {

// A variable set to an empty string counts as not set.
bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

bool Exists(const fs::path& path) {
    // With an error code no exception is thrown; a path that cannot be examined counts as absent.
    std::error_code ignored;
    return !path.empty() && fs::exists(path, ignored);
}

bool HasSoundCard(const fs::path& devices) {
    std::error_code code;
    // A missing snd folder sets the code, which ends the loop before its first pass.
    for (fs::directory_iterator it(devices / "snd", code), end; !code && it != end; it.increment(code)) {
        if (it->path().filename().string().starts_with("pcmC")) return true;
    }
    return Exists(devices / "dsp");
}

}  // namespace

SoundOutputProbe::Places SoundOutputProbe::OfThisMachine() {
    Places places;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) places.runtime = runtime;
    if (const char* home = std::getenv("HOME")) places.home = home;
    return places;
}

std::optional<std::string> SoundOutputProbe::NothingToPlayOn(const Places& places) {
    const char* hint = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    if ((hint && *hint) || Set("SDL_AUDIODRIVER") || Set("PULSE_SERVER") || Set("PIPEWIRE_REMOTE") ||
        Set("AUDIODEVICE")) {
        return std::nullopt;
    }
    if (HasSoundCard(places.devices)) return std::nullopt;
    // Without the empty check, "pulse/native" would be looked up relative to the working
    // directory.
    if (!places.runtime.empty() && (Exists(places.runtime / "pulse" / "native") || Exists(places.runtime / "pipewire-0"))) {
        return std::nullopt;
    }
    if (Exists(places.systemConfig / "asound.conf") ||
        (!places.home.empty() && (Exists(places.home / ".asoundrc") || Exists(places.home / ".config" / "alsa" / "asoundrc")))) {
        return std::nullopt;
    }
    return "no sound card, no sound server and no audio setting were found";
}

}  // namespace engine
