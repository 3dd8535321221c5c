/*
 * Plays tween 0 of a TweenCaller from FixedUpdate once game time passes TriggerTime, then sets the
 * next time.
 */
#include "core/widgets/TweenLooper.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/util/Log.h"

void TweenLooper::Fields(engine::FieldBinder& f) {
    f("tween", tween);
    f("Delay", Delay);
    f("TriggerTime", TriggerTime);
    f("Locked", Locked);
}

void TweenLooper::Start() {
    if (!tween) engine::Log::Warning("TweenLooper on " + object().name() + ": no tween to replay");
}

void TweenLooper::FixedUpdate() {
    if (Locked || !tween || engine::Time::time() <= TriggerTime) return;
    // Counted from now, not from the old TriggerTime, so replays missed while Locked do not pile
    // up.
    TriggerTime = engine::Time::time() + Delay;
    tween->CallTween(0);
}
