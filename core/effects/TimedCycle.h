#pragma once

#include "engine/assets/FieldBinder.h"
#include "engine/scene/Component.h"
#include "engine/time/Time.h"

// The clock of the colour and picture cycles. Every frame `timer` runs on by the frame time; each
// whole `timeLength` it passes is one step (`itt` + 1), so a long frame takes every step in turn.
// Both are kept while the object lives: shown again, a cycle goes on where it stopped.
class TimedCycle : public engine::Component {
public:
    float timeLength = 1;  // 0 or less is taken as 0.1
    float timer = 0;
    int itt = 0;

protected:
    void BindCycleFields(engine::FieldBinder& f) { f("timeLength", timeLength); }

    // Runs this frame's time; `onStep(itt)` after each step.
    template <class OnStep>
    void Advance(OnStep&& onStep) {
        if (timeLength <= 0) timeLength = 0.1f;
        timer += engine::Time::deltaTime();
        while (timer > timeLength) {
            timer -= timeLength;
            ++itt;
            onStep(itt);
        }
    }

    // A place in a list of `count` entries for a step that may run past its end.
    static int WrapIndex(int step, int count) { return ((step % count) + count) % count; }
};
