#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// A developer's aid for tuning the bubbles: they follow the pointer, and Shift+Space blows one.
// It runs in development runs only.
class ParticleExample : public engine::Component {
public:
    engine::Ref<engine::SceneObject> bubbles;  // carries the particle system

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;
    void Update() override;
};
