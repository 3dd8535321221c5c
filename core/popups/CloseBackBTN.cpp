/*
 * Connects the button on the same object to the manager's Back, doing nothing where either is
 * absent.
 */
#include "core/popups/CloseBackBTN.h"

#include "core/popups/PopUpManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

void CloseBackBTN::Start() {
    // Holds a Ref and tests it at the click, rather than a bare this.
    auto close = [self = self<CloseBackBTN>()] {
        if (self) self->CloseWindow();
    };
    // An AnimatedButton is its object's button too.
    if (auto* button = object().GetComponent<engine::Button>()) Listen(button->onClick, close);
}

void CloseBackBTN::CloseWindow() {
    if (PopUpManager::instance) PopUpManager::instance->Back();
}
