/*
 * Registers each scene under its build index, with a builder for the scene file of the same path.
 */
#include "app/SceneList.h"

#include "engine/assets/SceneFile.h"
#include "engine/scene/SceneManager.h"

namespace app {

void SceneList::Register(engine::SceneManager& scenes) {
    scenes.Register(kSplash, "Scenes/Splash", engine::SceneFile::Builder("Scenes/Splash"));
    scenes.Register(kGame, "Scenes/Game", engine::SceneFile::Builder("Scenes/Game"));
}

}  // namespace app
