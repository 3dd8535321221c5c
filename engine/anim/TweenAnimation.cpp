/*
 * Wraps one Tween that is made on first need and kept until the component is destroyed. Awake
 * makes it, which fixes the start values, and Play and Restart copy the current fields into it
 * before running it.
 */
#include "engine/anim/TweenAnimation.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Tween& TweenAnimation::Made() {
    if (!tween) {
        SceneObject* on = target ? target.Get() : &object();
        tween = Tween::Create(*on, property, endValue, settings);
    }
    return *tween;
}

void TweenAnimation::Fields(FieldBinder& f) {
    f("target", target);
    f("property", property);
    f("endValue", endValue);
    f("settings", settings);
    f("autoPlay", autoPlay);
}

void TweenAnimation::Awake() { Made(); }

void TweenAnimation::Start() {
    if (autoPlay) Play();
}

// The fields may have changed since awake; the start values are those taken then.
void TweenAnimation::Restart() {
    Made().Configure(endValue, settings);
    tween->Restart();
}

void TweenAnimation::Play() {
    // Changes to endValue and settings take effect here, but a new target or property does not,
    // because the bound channels stay.
    Made().Configure(endValue, settings);
    tween->Play();
}
void TweenAnimation::Pause() { Made().Pause(); }

void TweenAnimation::OnDestroy() {
    if (tween) tween->Kill();
}

}  // namespace engine
