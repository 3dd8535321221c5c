#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/Math.h"

namespace app {

// One line of a script.
struct ScriptCommand {
    enum class Kind { Frames, Seconds, Advance, Tap, Drag, DragOver, Key, Type, Screenshot, Pref, ExpectPref, Pause, Resume, Quit };
    Kind kind = Kind::Quit;
    int line = 0;
    std::int64_t frames = 0;  // frames
    double seconds = 0;       // seconds, advance
    std::string name;         // tap, drag-over, key (escape, space, a..z), type's text, screenshot's file, pref's key
    std::string value;        // expect-pref
    engine::Vec2 from, to;    // drag: screen points, origin at the lower left
};

// A script, parsed as a whole before any of it runs: one command a line, `#` starts a comment.
struct Script {
    std::string file;  // the name its messages give
    std::vector<ScriptCommand> commands;
    std::string error;  // "<file>:<line>: <what>" for the first line that could not be parsed

    bool ok() const { return error.empty(); }

    static Script Parse(std::string_view text, std::string file);
    // An unreadable file is an error too.
    static Script Load(const std::filesystem::path& path);
};

}  // namespace app
