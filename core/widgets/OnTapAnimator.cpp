/*
 * Answers taps with animations and scene calls. A tap that is taken runs TapEvent, starts the
 * rest, plays the animation for the current step, then raises the step and runs TapEventOn or
 * TapEventOff.
 */
#include "core/widgets/OnTapAnimator.h"

#include <cmath>
#include <string>

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/util/Log.h"

void OnTapAnimator::Fields(engine::FieldBinder& f) {
    f("waitBetweenTaps", waitBetweenTaps);
    f("totalSteps", totalSteps);
    f("animController", animController);
    f("TapEventOn", TapEventOn);
    f("TapEventOff", TapEventOff);
    f("TapEvent", TapEvent);
    f("OnceTapper", OnceTapper);
}

void OnTapAnimator::Awake() {
    if (!animController) animController = engine::RefTo(object().GetComponent<engine::Animator>());
    if (!animController) engine::Log::Warning("OnTapAnimator on " + object().name() + ": no animator; taps do nothing");
}

void OnTapAnimator::OnPointerClick(engine::PointerEventData&) {
    const float now = engine::Time::time();
    // lastTap holds the end of the rest, not the time of the tap: after a tap at 10 with a wait of
    // 2, taps up to and including 12 are ignored.
    if (!animController || now <= lastTap) return;
    const std::string owner = "OnTapAnimator on " + object().name();
    engine::SceneCall::RunAll(TapEvent, owner);
    lastTap = now + waitBetweenTaps;

    // With three steps the taps play OnTap, OnTap2, OnTap3, OnTap, ...
    const float place = totalSteps > 1 ? std::fmod(static_cast<float>(step), totalSteps) : 0;
    animController->Play(place != 0 ? "OnTap" + std::to_string(static_cast<int>(place) + 1) : "OnTap");

    ++step;
    // Uses the step already raised: with three steps, taps 1 and 2 run TapEventOn and tap 3 runs
    // TapEventOff. With one step every tap ends a round; with 0, fmod gives NaN and TapEventOn
    // runs.
    engine::SceneCall::RunAll(std::fmod(static_cast<float>(step), totalSteps) == 0 ? TapEventOff : TapEventOn, owner);
    // Removes the component only after all of the tap's calls have run.
    if (OnceTapper) engine::Destroy(this);
}
