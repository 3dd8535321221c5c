#pragma once

#include <vector>

#include "engine/anim/TweenAnimation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// Replays the tween animations set up on scene objects, by index, always from their start values
// (the HUD counters bounce through it).
class TweenCaller : public engine::Component {
public:
    std::vector<engine::Ref<engine::TweenAnimation>> tweens;
    bool CallOnEnable = false;

    // An index outside the list is warned about and plays nothing.
    void CallTween(int id);

    void Fields(engine::FieldBinder& f) override;
    void OnEnable() override;
    void Start() override;
};
