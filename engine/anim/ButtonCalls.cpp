/*
 * Turns button clicks into method calls chosen by scene data. Fields fills the list, Awake
 * subscribes Click to the Button on the same object, and Click hands the list to the static Run,
 * which sends each entry to its target through AnimationHooks in the form of an animation event.
 */
#include "engine/anim/ButtonCalls.h"

#include "engine/anim/AnimationHooks.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/util/Log.h"

namespace engine {

void ButtonCalls::Call::Fields(FieldBinder& f) {
    f("target", target);
    f("method", method);
    f("intParameter", intParameter);
    f("floatParameter", floatParameter);
    f("stringParameter", stringParameter);
}

void ButtonCalls::Fields(FieldBinder& f) { f("calls", calls); }

void ButtonCalls::Awake() {
    Button* button = object().GetComponent<Button>();
    if (!button) {
        Log::Warning("ButtonCalls on \"" + object().name() + "\" has no button to listen to");
        return;
    }
    Listen(button->onClick, [this] { Click(); });
}

void ButtonCalls::Click() { Run(calls, "ButtonCalls on \"" + object().name() + "\""); }

void ButtonCalls::Run(const std::vector<Call>& calls, const std::string& owner) {
    for (const Call& call : calls) {
        SceneObject* target = call.target.Get();
        // The reference is resolved on each run, so a target that has gone since the last click is
        // skipped and the later calls still run.
        if (!target) {
            Log::Warning(owner + ": the target of \"" + call.method + "\" is gone");
            continue;
        }
        AnimationHooks::Send(*target, AnimationEvent{0, call.method, call.intParameter, call.floatParameter,
                                                     call.stringParameter});
    }
}

}  // namespace engine
