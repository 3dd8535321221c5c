/*
 * Wires a button's click to the loader's privacy page in Awake, looking on its own object when no
 * button is set. The loader has no such fallback: without one a click does nothing.
 */
#include "shell/boot/PrivacyPolicyLink.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/util/Log.h"
#include "shell/boot/SplashSceneLoader.h"

void PrivacyPolicyLink::Fields(engine::FieldBinder& f) {
    f("loader", loader);
    f("button", button);
}

void PrivacyPolicyLink::Awake() {
    if (!button) button = engine::RefTo(object().GetComponent<engine::Button>());
    if (!button) {
        engine::Log::Warning("PrivacyPolicyLink: '" + object().name() + "' has no button");
        return;
    }
    Listen(button->onClick, [this] {
        if (loader) loader->GoToPrivacyPolicy();
    });
}
