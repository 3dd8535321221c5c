#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace app {

// What the program was asked to do.
struct AppOptions {
    bool headless = false;
    std::filesystem::path userDir;          // empty: the user's data folder
    std::optional<std::uint64_t> seed;      // none: a seed of its own
    std::optional<std::int64_t> frames;     // none: run until the game quits
    bool dev = false;
    bool help = false;  // print the usage and run nothing
    std::filesystem::path script;
    std::filesystem::path screenshot;
};

struct CommandLine {
    AppOptions options;
    std::string error;  // empty when the arguments made sense

    // The arguments after the program's name.
    static CommandLine Parse(std::span<const char* const> arguments);
    static const char* Usage();
};

}  // namespace app
