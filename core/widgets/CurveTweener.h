#pragma once

#include "engine/anim/Curve.h"
#include "engine/scene/Component.h"
#include "engine/time/Sequence.h"
#include "engine/util/Event.h"

// An editable curve played on a component: every fixed step it reports the curve's value at the
// time since the play, and last of all the value of its final key.
class CurveTweener {
public:
    using TweenEvent = engine::Event<float>;

    engine::Curve mCurve;
    TweenEvent UpdateVector;

    // Replaces this curve's running playback on `caller` with a new one from the start.
    void Play(engine::Component& caller);
    bool playing() const { return running.running(); }

    void Fields(engine::FieldBinder& f) { f("mCurve", mCurve); }

private:
    engine::Sequence Run();

    engine::SequenceHandle running;
};
