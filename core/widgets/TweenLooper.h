#pragma once

#include "core/widgets/TweenCaller.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// Replays an animation every few seconds to draw the eye (the alert badges bounce through it).
class TweenLooper : public engine::Component {
public:
    engine::Ref<TweenCaller> tween;
    float Delay = 3.2f;
    float TriggerTime = 0;  // game time of the next replay
    bool Locked = false;    // no replays while set

    void Fields(engine::FieldBinder& f) override;
    void Start() override;
    void FixedUpdate() override;
};
