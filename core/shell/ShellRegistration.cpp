/*
 * Links the names used in scene files to C++ types and methods. The component calls let a scene
 * name a type; the hook calls let a scene's button reach one method of a registered type. The
 * strings are the contract with the scene files, so renaming a class is harmless while its string
 * stays, but changing a string breaks the scenes that use it.
 */
#include "core/shell/ShellRegistration.h"

#include "core/settings/MenuToggler.h"
#include "core/shell/CanvasManager.h"
#include "core/shell/CloseBackBTN.h"
#include "core/shell/CountPopUpsOpen.h"
#include "core/shell/GameInitializer.h"
#include "core/shell/GenericConfirmation.h"
#include "core/shell/MainMenu.h"
#include "core/shell/OpenCanvas.h"
#include "core/shell/OpenOnCall.h"
#include "core/shell/PopCloser.h"
#include "core/shell/PopUpManager.h"
#include "core/shell/WindowExit.h"
#include "engine/anim/AnimationHooks.h"
#include "engine/assets/ComponentRegistry.h"
#include "pets/CatInfoWindow.h"
#include "pets/CatLogWindow.h"
#include "progression/RoomSelectorUI.h"

void RegisterShellComponents() {
    engine::ComponentRegistry::Register<CanvasManager>("CanvasManager");
    engine::ComponentRegistry::Register<PopUpManager>("PopUpManager");
    engine::ComponentRegistry::Register<GenericConfirmation>("GenericConfirmation");
    engine::ComponentRegistry::Register<GameInitializer>("GameInitializer");
    engine::ComponentRegistry::Register<MainMenu>("MainMenu");
    engine::ComponentRegistry::Register<CountPopUpsOpen>("CountPopUpsOpen");
    engine::ComponentRegistry::Register<OpenCanvas>("OpenCanvas");
    engine::ComponentRegistry::Register<OpenOnCall>("OpenOnCall");
    engine::ComponentRegistry::Register<PopCloser>("PopCloser");
    engine::ComponentRegistry::Register<CloseBackBTN>("CloseBackBTN");
    engine::ComponentRegistry::Register<WindowExit>("WindowExit");
    // This type lives with the settings code but is registered here, so RegisterSettingsComponents
    // alone does not make it available.
    engine::ComponentRegistry::Register<MenuToggler>("MenuToggler");
    // What the scene's buttons call: the quit dialog's Yes, the yes/no dialog's answers and the
    // HUD's menu buttons.
    engine::AnimationHooks::Register<PopUpManager>("Quit", &PopUpManager::Quit);
    // Each of the dialog's two answers needs its own hook, as a hook name stands for one method.
    engine::AnimationHooks::Register<GenericConfirmation>("Confirm", &GenericConfirmation::Confirm);
    engine::AnimationHooks::Register<GenericConfirmation>("Negate", &GenericConfirmation::Negate);
    engine::AnimationHooks::Register<MainMenu>("TriggerMenu", &MainMenu::TriggerMenu);
    // The windows the main canvas and the pop-up manager keep by their types; what they show
    // comes with pet care and room progression.
    engine::ComponentRegistry::Register<CatLogWindow>("CatLogWindow");
    engine::ComponentRegistry::Register<CatInfoWindow>("CatInfoWindow");
    engine::ComponentRegistry::Register<RoomSelectorUI>("RoomSelectorUI");
}
