#pragma once

namespace engine {
class SceneManager;
}

namespace app {

// The program's scenes by build index, each from its scene file.
struct SceneList {
    static constexpr int kSplash = 0;  // "Scenes/Splash"
    static constexpr int kGame = 1;    // "Scenes/Game"

    static void Register(engine::SceneManager& scenes);
};

}  // namespace app
