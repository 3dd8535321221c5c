/*
 * Parses the arguments, answers a bad command line or a help request itself, and otherwise exits
 * with the status RunProgram returns.
 */
#include <cstdio>
#include <span>

#include "app/CommandLine.h"
#include "app/ExitStatus.h"
#include "app/Program.h"

int main(int argc, char** argv) {
    // Skips the program's name; argc may be 0, and argc - 1 would then be a negative length.
    const auto line = app::CommandLine::Parse(std::span<const char* const>(argv + 1, argc > 0 ? argc - 1 : 0));
    if (!line.error.empty()) {
        std::fprintf(stderr, "mirthhoofs: %s\n%s", line.error.c_str(), app::CommandLine::Usage());
        return app::kExitBadInput;
    }
    if (line.options.help) {
        std::fputs(app::CommandLine::Usage(), stdout);
        return app::kExitSuccess;
    }
    return app::RunProgram(line.options);
}
