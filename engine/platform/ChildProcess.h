#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// Other programs, started with an argument vector and never through a shell, so no text the game
// passes can turn into a command.
class ChildProcess {
public:
    // Runs the program (looked up in PATH), waits for it and answers its standard output; nothing
    // when it could not start or did not exit with 0.
    static std::optional<std::string> Run(const std::vector<std::string>& arguments);
    // Starts the program at the path arguments[0] in a session of its own and leaves it running;
    // its standard streams go to /dev/null. False when it could not start.
    static bool StartDetached(const std::vector<std::string>& arguments);
};

}  // namespace engine
