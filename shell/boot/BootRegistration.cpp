/*
 * Ties each of the splash's three component types to the name it goes by in scene files, so the
 * call has to come before the splash scene is loaded.
 */
#include "shell/boot/BootRegistration.h"

#include "engine/assets/ComponentRegistry.h"
#include "shell/boot/LoadGameOnStart.h"
#include "shell/boot/PrivacyPolicyLink.h"
#include "shell/boot/SplashSceneLoader.h"

void RegisterBootComponents() {
    engine::ComponentRegistry::Register<SplashSceneLoader>("SplashSceneLoader");
    engine::ComponentRegistry::Register<LoadGameOnStart>("LoadGameOnStart");
    engine::ComponentRegistry::Register<PrivacyPolicyLink>("PrivacyPolicyLink");
}
