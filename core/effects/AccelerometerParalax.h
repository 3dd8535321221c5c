#pragma once

#include "engine/scene/Component.h"
#include "engine/util/Math.h"

// Lets a room's background drift with the device tilt (the arrow keys on a desktop), lagging a
// little behind it.
class AccelerometerParalax : public engine::Component {
public:
    engine::Vec2 displacementVector{1, 1};  // made unit length at start
    float displacementForce = 1;
    engine::Vec2 startPosition{0, 0};       // the local position at its first start
    float speed = 2;

    void Fields(engine::FieldBinder& f) override;
    void Start() override;
    void Update() override;
};
