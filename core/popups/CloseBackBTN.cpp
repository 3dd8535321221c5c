#include "core/popups/CloseBackBTN.h"

#include "core/popups/PopUpManager.h"
#include "core/widgets/AnimatedButton.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

void CloseBackBTN::Start() {
    auto close = [self = self<CloseBackBTN>()] {
        if (self) self->CloseWindow();
    };
    if (auto* animated = object().GetComponent<AnimatedButton>()) {
        Listen(animated->onClick, close);
    } else if (auto* button = object().GetComponent<engine::Button>()) {
        Listen(button->onClick, close);
    }
}

void CloseBackBTN::CloseWindow() {
    if (PopUpManager::instance) PopUpManager::instance->Back();
}
