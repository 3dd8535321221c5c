/*
 * Starts the game's load from the splash: it takes the loader set in the scene or finds one on its
 * own object, and with neither it logs a warning and loads nothing.
 */
#include "shell/boot/LoadGameOnStart.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Log.h"
#include "shell/boot/SplashSceneLoader.h"

void LoadGameOnStart::Fields(engine::FieldBinder& f) { f("loader", loader); }

void LoadGameOnStart::Start() {
    if (!loader) loader = engine::RefTo(object().GetComponent<SplashSceneLoader>());
    if (!loader) {
        engine::Log::Warning("LoadGameOnStart: '" + object().name() + "' has no splash loader; the game is not loaded");
        return;
    }
    loader->LoadGame();
}
