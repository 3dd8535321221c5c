#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/util/Event.h"
#include "engine/util/Math.h"

// One flying reward icon: it curves from where the reward was earned to its HUD counter, one
// point per fixed step, runs its arrival call and, a step later, tells its pool it is free again.
class CurvedAnimation : public engine::Component {
public:
    using CurrencyDelegate = engine::Event<CurvedAnimation&>;

    // Raised one fixed step after arrival; the pool takes the icon back.
    CurrencyDelegate AnimationEnd;
    // Raised after AnimationEnd.
    CurrencyDelegate AnimationReset;
    // The arrival call of the current flight; cleared once it has run.
    std::function<void()> endCall;
    // Curve parameter per fixed step: 0.04 draws 25 points and arrives on the 25th step.
    float speed = 0.04f;

    // The icon's picture, on its own object.
    engine::Image* mRenderer();
    // Ends the running flight and flies again from `StartPosition` (world positions).
    void Play(engine::Vec2 StartPosition, engine::Vec2 TargetPosition);

    // Stops a flying icon where it is and hides it; its reward is paid now, and the pool gets
    // the icon back. An idle icon is left alone.
    void Interrupt();

    void Fields(engine::FieldBinder& f) override;
    // Hidden mid-flight (the HUD went away): the reward lands at once and the icon is free again.
    void OnDisable() override;

private:
    // Ends the flight here: pays the arrival call, if one is still owed, and frees the icon.
    void Land();
    engine::Sequence Fly(engine::Vec2 start, engine::Vec2 target);

    engine::Ref<engine::Image> _renderer;
    engine::SequenceHandle flight;
};
