/*
 * Enters the three boot components in the component registry, each under a text key equal to its
 * class name; nothing is created here.
 */
#include "core/boot/BootRegistration.h"

#include "core/boot/LoadGameOnStart.h"
#include "core/boot/PrivacyPolicyLink.h"
#include "core/boot/SplashSceneLoader.h"
#include "engine/assets/ComponentRegistry.h"

void RegisterBootComponents() {
    engine::ComponentRegistry::Register<SplashSceneLoader>("SplashSceneLoader");
    engine::ComponentRegistry::Register<LoadGameOnStart>("LoadGameOnStart");
    engine::ComponentRegistry::Register<PrivacyPolicyLink>("PrivacyPolicyLink");
}
