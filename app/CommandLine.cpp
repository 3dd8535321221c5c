/*
 * Turns the arguments into AppOptions in one pass from left to right and stops at the first one it
 * cannot use. The complaint then stands in error, beside whatever options were already filled in,
 * so error has to be looked at before the options. Three flags are plain switches; the others take
 * the argument after them as their value. A flag given twice keeps its last value.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <string>
#include <string_view>

namespace app {
namespace {

template <class Number>
bool ParseNumber(std::string_view text, Number& out) {
    // from_chars would read a minus sign into the signed frame count, so signs are refused first:
    // "-5" fails and 0 is the least value.
    if (text.empty() || text.front() == '+' || text.front() == '-') return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The number must use up the whole text: "12x" stops at the x and fails, as does a value too
    // large for the type.
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

CommandLine CommandLine::Parse(std::span<const char* const> arguments) {
    CommandLine result;
    AppOptions& o = result.options;
    auto fail = [&](std::string error) {
        result.error = std::move(error);
        return result;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string flag = arguments[i];
        if (flag == "--headless" || flag == "--dev" || flag == "--help") {
            (flag == "--dev" ? o.dev : flag == "--help" ? o.help : o.headless) = true;
            continue;
        }
        std::filesystem::path* path = flag == "--userdir"      ? &o.userDir
                                      : flag == "--script"     ? &o.script
                                      : flag == "--screenshot" ? &o.screenshot
                                                               : nullptr;
        const bool number = flag == "--seed" || flag == "--frames";
        if (!path && !number) return fail("unknown argument \"" + flag + "\"");
        if (i + 1 >= arguments.size()) return fail(flag + " needs a value");
        // The next argument is taken whatever it looks like and stepped over: "--script --dev"
        // makes "--dev" the script's file name.
        const std::string_view value = arguments[++i];
        if (path) {
            if (value.empty()) return fail(flag + " needs a path");
            *path = value;
            continue;
        }
        // emplace sets the option to 0 before the text is read, so it stays set even when the
        // reading fails.
        const bool read = flag == "--seed" ? ParseNumber(value, o.seed.emplace()) : ParseNumber(value, o.frames.emplace());
        if (!read) return fail(flag + " needs a whole number, not \"" + std::string(value) + "\"");
    }
    return result;
}

const char* CommandLine::Usage() {
    return "usage: mirthhoofs [--headless] [--userdir DIR] [--seed N] [--frames N] [--dev]\n"
           "                  [--script FILE] [--screenshot FILE] [--help]\n"
           "  --headless         no window and no sound device; frames step as fast as they can\n"
           "  --userdir DIR      keep the saved game and settings in DIR\n"
           "  --seed N           seed the game's random generator\n"
           "  --frames N         quit after N frames\n"
           "  --dev              the development switch\n"
           "  --script FILE      run a script of commands, one a line\n"
           "  --screenshot FILE  write the last frame as PNG\n"
           "  --help             print this and exit\n";
}

}  // namespace app
