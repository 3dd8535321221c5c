/*
 * Plays a curve as a sequence on the calling component: Play stops the sequence it started before
 * and starts Run, which sends values out through UpdateVector.
 */
#include "core/widgets/CurveTweener.h"

#include "engine/time/Time.h"

void CurveTweener::Play(engine::Component& caller) {
    caller.StopSequence(running);
    running = caller.StartSequence(Run());
}

engine::Sequence CurveTweener::Run() {
    const float start = engine::Time::timeSinceLevelLoad();
    const float end = mCurve.LastKeyTime();
    while (true) {
        const float elapsed = engine::Time::timeSinceLevelLoad() - start;
        if (elapsed >= end) break;
        UpdateVector(mCurve.Evaluate(elapsed));
        co_await engine::NextFixedStep();
    }
    // The loop ends without reporting the end time, and a fixed step may miss it, so the final
    // key's value is sent here.
    UpdateVector(mCurve.Evaluate(end));
    running.Reset();
}
