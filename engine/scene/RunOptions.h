#pragma once

#include <filesystem>

namespace engine {

// How this run of the program was started, for code that behaves differently in a development
// run, without a window, or with its own user folder. Set once by the program at start (tests set
// their own); a wipe of the store leaves it alone.
struct RunOptions {
    bool dev = false;                    // --dev: short trips, developer tools
    bool headless = false;               // no window, no sound device
    std::filesystem::path userDir;       // where the store and user files live; empty: the default

    static const RunOptions& Current();
    static void Set(RunOptions options);
};

// The development switch.
inline bool DevMode() { return RunOptions::Current().dev; }

}  // namespace engine
