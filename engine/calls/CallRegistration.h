#pragma once

namespace engine {

// The components that run calls chosen in scene data ("ButtonCalls"); the program calls it at
// start-up, a test in its set-up.
void RegisterCallComponents();

}  // namespace engine
