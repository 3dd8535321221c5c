#include "shell/ShellRegistration.h"

#include "engine/anim/AnimationHooks.h"
#include "engine/assets/ComponentRegistry.h"
#include "shell/CanvasManager.h"
#include "shell/GameInitializer.h"
#include "shell/MainMenu.h"
#include "shell/OpenCanvas.h"

void RegisterShellComponents() {
    engine::ComponentRegistry::Register<CanvasManager>("CanvasManager");
    engine::ComponentRegistry::Register<GameInitializer>("GameInitializer");
    engine::ComponentRegistry::Register<MainMenu>("MainMenu");
    engine::ComponentRegistry::Register<OpenCanvas>("OpenCanvas");
    // The HUD's menu buttons.
    engine::AnimationHooks::Register<MainMenu>("TriggerMenu", &MainMenu::TriggerMenu);
    engine::AnimationHooks::Register<MainMenu>("GoToPrivacyPolicy", &MainMenu::GoToPrivacyPolicy);
    // The new pet's card shares the pet.
    engine::AnimationHooks::Register<CanvasManager>("EnableShareCatUI", &CanvasManager::EnableShareCatUI);
    // A tap on the safe opens its window.
    engine::AnimationHooks::Register<OpenCanvas>("OpenSafeBox", &OpenCanvas::OpenSafeBox);
}
