#pragma once

namespace engine {

// The walking components ("WalkableMap", "NavAgent"); the program calls it at start-up, a test in
// its set-up.
void RegisterNavComponents();

}  // namespace engine
