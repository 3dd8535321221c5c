#pragma once

#include "engine/anim/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/util/Math.h"

// Sweeps an interface image's colour back and forth between two colours along a curve, one step
// every fixed step.
class ColorLerp : public engine::Component {
public:
    engine::Color FirstColor{1, 1, 1, 1};
    engine::Color SecondColor{1, 1, 1, 1};
    engine::Ref<engine::Image> ImageToLerp;
    engine::Curve curve;  // 0..1 to a blend factor
    float speed = 0.01f;
    int direction = 1;
    float CurrentTime = 0;

    void Fields(engine::FieldBinder& f) override;
    void Start() override;
    void FixedUpdate() override;
};
