#pragma once

namespace engine {

// The effect components ("ParticleSystem", "LineRenderer", "SpriteMesh"); the program calls it at
// start-up, a test in its set-up.
void RegisterFxComponents();

}  // namespace engine
