/*
 * Turns pointer presses and the interactable state into a tint on the target graphic. LateUpdate
 * writes the tint afresh instead of the handlers, so a change in a canvas group above shows
 * without a pointer event.
 */
#include "engine/ui/Selectable.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::InteractableAt(object());
}

Graphic* Selectable::graphic() const {
    return targetGraphic ? targetGraphic.Get() : object().GetComponent<Graphic>();
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button == PointerButton::Left && IsInteractable()) pressed = true;
}

void Selectable::OnPointerUp(PointerEventData&) { pressed = false; }

void Selectable::LateUpdate() {
    if (Graphic* g = graphic()) {
        // Not being interactable outranks being pressed.
        g->tint = !IsInteractable() ? disabledTint : pressed ? pressedTint : Color{1, 1, 1, 1};
    }
}

// Clears both, so the graphic is not left tinted and the control does not come back pressed.
void Selectable::OnDisable() {
    pressed = false;
    if (Graphic* g = graphic()) g->tint = {1, 1, 1, 1};
}

void Selectable::Fields(FieldBinder& fields) {
    fields("interactable", interactable);
    fields("targetGraphic", targetGraphic);
}

}  // namespace engine
