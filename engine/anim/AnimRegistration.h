#pragma once

namespace engine {

// The animation components ("Animator", "TweenAnimation") and controller files
// ("<path>.controller.json"); the program calls it at start-up, a test in its set-up.
void RegisterAnimComponents();

}  // namespace engine
