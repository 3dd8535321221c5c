/*
 * Keeps the switch state and its check graphic in step.
 */
#include "engine/ui/Toggle.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetIsOnWithoutNotify(bool value) {
    on = value;
    Show();
}

void Toggle::SetIsOn(bool value) {
    // Setting the value it already has tells nobody, so a listener that writes the same value back
    // does not start a loop.
    if (value == on) return;
    SetIsOnWithoutNotify(value);
    onValueChanged(on);
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    SetIsOn(!on);
}

void Toggle::Show() {
    if (Graphic* check = graphicOn.Get()) check->SetEnabled(on);
}

void Toggle::Fields(FieldBinder& fields) {
    Selectable::Fields(fields);
    fields("isOn", on);
    fields("graphic", graphicOn);
}

}  // namespace engine
