#pragma once

#include <vector>

#include "core/effects/TimedCycle.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/util/Math.h"

// Blends an interface image through its colours, one change every `timeLength` seconds, round
// and round.
class ChangeColorOverTime : public TimedCycle {
public:
    engine::Ref<engine::Image> img;
    std::vector<engine::Color> changes;

    void Fields(engine::FieldBinder& f) override;
    void Start() override;
    void Update() override;
};
