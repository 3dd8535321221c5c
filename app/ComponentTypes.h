#pragma once

namespace app {

// Every component and resource type that scene and template files may name; the program calls it
// at start-up, the tests' harness at its set-up.
void RegisterComponentTypes();

}  // namespace app
