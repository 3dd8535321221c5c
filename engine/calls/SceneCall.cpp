/*
 * Binds a call's fields to scene data and runs lists of calls by sending each as an animation
 * event. RunAll resolves the target when its turn comes and passes on the method name with the
 * parameters.
 */
#include "engine/calls/SceneCall.h"

#include "engine/anim/AnimationHooks.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Log.h"

namespace engine {

void SceneCall::Fields(FieldBinder& f) {
    f("target", target);
    f("method", method);
    f("intParameter", intParameter);
    f("floatParameter", floatParameter);
    f("stringParameter", stringParameter);
    f("objectParameter", objectParameter);
}

void SceneCall::RunAll(const std::vector<SceneCall>& calls, const std::string& owner) {
    for (const SceneCall& call : calls) {
        // A target that is gone costs a warning, and the calls after it still run.
        SceneObject* target = call.target.Get();
        if (!target) {
            Log::Warning(owner + ": the target of \"" + call.method + "\" is gone");
            continue;
        }
        AnimationHooks::Send(*target, AnimationEvent{0, call.method, call.intParameter, call.floatParameter,
                                                     call.stringParameter, call.objectParameter.Get()});
    }
}

}  // namespace engine
