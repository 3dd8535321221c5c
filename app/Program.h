#pragma once

#include "app/CommandLine.h"
#include "app/ExitStatus.h"

namespace app {

// One run of the game as the command line asked: services, scenes, the frame loop, the script.
ExitStatus RunProgram(const AppOptions& options);

}  // namespace app
