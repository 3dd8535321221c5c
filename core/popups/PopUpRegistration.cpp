/*
 * Ties the strings used by scene data to C++ types and methods: ComponentRegistry takes a name for
 * each component class, AnimationHooks a name for a method of one class. It has to run before a
 * scene that uses these names is loaded.
 */
#include "core/popups/PopUpRegistration.h"

#include "core/popups/CloseBackBTN.h"
#include "core/popups/CountPopUpsOpen.h"
#include "core/popups/GenericConfirmation.h"
#include "core/popups/OpenOnCall.h"
#include "core/popups/PopCloser.h"
#include "core/popups/PopUpManager.h"
#include "core/popups/WindowExit.h"
#include "core/settings/MenuToggler.h"
#include "engine/anim/AnimationHooks.h"
#include "engine/assets/ComponentRegistry.h"

void RegisterPopUpComponents() {
    // The string, not the C++ class name, is the contract with the data: a class can be renamed
    // freely while its string stays.
    engine::ComponentRegistry::Register<PopUpManager>("PopUpManager");
    engine::ComponentRegistry::Register<GenericConfirmation>("GenericConfirmation");
    engine::ComponentRegistry::Register<CountPopUpsOpen>("CountPopUpsOpen");
    engine::ComponentRegistry::Register<OpenOnCall>("OpenOnCall");
    engine::ComponentRegistry::Register<PopCloser>("PopCloser");
    engine::ComponentRegistry::Register<CloseBackBTN>("CloseBackBTN");
    engine::ComponentRegistry::Register<WindowExit>("WindowExit");
    engine::ComponentRegistry::Register<MenuToggler>("MenuToggler");
    // What the scene's buttons call: the quit dialog's Yes, the yes/no dialog's answers, a window's opener.
    engine::AnimationHooks::Register<PopUpManager>("Quit", &PopUpManager::Quit);
    // Negate also runs from code, through Decline, so a press of No and a declined question take
    // the same path.
    engine::AnimationHooks::Register<GenericConfirmation>("Confirm", &GenericConfirmation::Confirm);
    engine::AnimationHooks::Register<GenericConfirmation>("Negate", &GenericConfirmation::Negate);
    engine::AnimationHooks::Register<OpenOnCall>("OpenObj", &OpenOnCall::OpenObj);
    // MenuToggler belongs to the settings code, but PopUpManager holds two of them and closes them
    // from Back.
    engine::AnimationHooks::Register<MenuToggler>("ToggleMenu", &MenuToggler::ToggleMenu);
    engine::AnimationHooks::Register<MenuToggler>("ShowMenu", &MenuToggler::ShowMenu);
}
