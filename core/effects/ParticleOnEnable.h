#pragma once

#include "core/effects/GameEmmiterController.h"
#include "engine/scene/Component.h"

// A small burst wherever its object shows up, each time it does.
class ParticleOnEnable : public engine::Component {
public:
    eEmitterType type = eEmitterType::Bubbles;

    void Fields(engine::FieldBinder& f) override;
    void OnEnable() override;
};
