/*
 * Restarts tweens by index; with CallOnEnable set, the first one plays both on enabling and at
 * Start.
 */
#include "core/widgets/TweenCaller.h"

#include <string>

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Log.h"

void TweenCaller::Fields(engine::FieldBinder& f) {
    f("tweens", tweens);
    f("CallOnEnable", CallOnEnable);
}

void TweenCaller::OnEnable() {
    if (CallOnEnable) CallTween(0);
}

void TweenCaller::Start() {
    if (CallOnEnable) CallTween(0);
}

void TweenCaller::CallTween(int id) {
    // The null test comes last because it indexes the list and needs the range checks before it.
    // An unset reference is warned about like a bad index.
    if (id < 0 || static_cast<std::size_t>(id) >= tweens.size() || !tweens[static_cast<std::size_t>(id)]) {
        engine::Log::Warning("TweenCaller on " + object().name() + ": no tween " + std::to_string(id));
        return;
    }
    tweens[static_cast<std::size_t>(id)]->Restart();
}
