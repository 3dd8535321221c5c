#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/calls/SceneCall.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerHandlers.h"

// A room sprite that plays its tap animations in turn ("OnTap", "OnTap2", ...), with a rest
// between taps.
class OnTapAnimator : public engine::Component, public engine::IPointerClickHandler {
public:
    float waitBetweenTaps = 2;
    float totalSteps = 1;
    engine::Ref<engine::Animator> animController;  // the one on this object when unset
    float lastTap = -50;                            // game time before which taps are ignored
    int step = 0;
    std::vector<engine::SceneCall> TapEventOn;   // after a tap that leaves the round unfinished
    std::vector<engine::SceneCall> TapEventOff;  // after the tap that ends a round
    std::vector<engine::SceneCall> TapEvent;     // on every tap taken
    bool OnceTapper = false;                     // goes after its first tap

    void OnPointerClick(engine::PointerEventData& data) override;

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;
};
