#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Looks, without opening anything, for somewhere sound could go: a sound card, a sound server's
// socket, an audio driver or server named in the environment, an ALSA configuration of the user or
// the system. Where there is none, SDL need not be asked: its failed open costs up to a tenth of a
// second at every start while it stops its device watcher.
class SoundOutputProbe {
public:
    struct Places {
        std::filesystem::path devices = "/dev";
        std::filesystem::path runtime;  // XDG_RUNTIME_DIR
        std::filesystem::path home;
        std::filesystem::path systemConfig = "/etc";
    };

    // This machine's places, from the environment.
    static Places OfThisMachine();
    // Why no sound can be played, or nothing when a device may be there.
    static std::optional<std::string> NothingToPlayOn(const Places& places);
};

}  // namespace engine
