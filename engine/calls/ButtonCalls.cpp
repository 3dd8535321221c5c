/*
 * Ties a button's click to calls from scene data: Awake finds the button and subscribes, and Click
 * runs the list.
 */
#include "engine/calls/ButtonCalls.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/util/Log.h"

namespace engine {

void ButtonCalls::Fields(FieldBinder& f) { f("calls", calls); }

void ButtonCalls::Awake() {
    Button* button = object().GetComponent<Button>();
    if (!button) {
        Log::Warning("ButtonCalls on \"" + object().name() + "\" has no button to listen to");
        return;
    }
    // The lambda captures this, so the subscription must not outlive the component.
    Listen(button->onClick, [this] { Click(); });
}

void ButtonCalls::Click() { SceneCall::RunAll(calls, "ButtonCalls on \"" + object().name() + "\""); }

}  // namespace engine
