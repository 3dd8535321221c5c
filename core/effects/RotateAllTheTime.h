#pragma once

#include "engine/scene/Component.h"

// Turns its object round and round (the portal).
class RotateAllTheTime : public engine::Component {
public:
    float speed = 180;  // degrees per second of game time; negative turns the other way

    void Fields(engine::FieldBinder& f) override;
    void Update() override;
};
