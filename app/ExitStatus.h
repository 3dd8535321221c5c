#pragma once

namespace app {

// What the program's exit status tells a caller (a CI job, a test).
enum ExitStatus : int {
    kExitSuccess = 0,
    kExitFailed = 1,    // an expectation failed or a command could not be carried out
    kExitBadInput = 2,  // a bad script or command line; nothing ran
};

}  // namespace app
