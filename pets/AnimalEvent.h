#pragma once

#include "engine/scene/Component.h"
#include "pets/eAnimalEvents.h"

class AnimalEventNode;

// A visiting animal made from a template: placed at a room's marker, tapped, and taken away again.
class AnimalEvent : public engine::Component {
public:
    eAnimalEvents EventType = eAnimalEvents::RozIza;
    float TimeToDespawn = 0;

    void Fields(engine::FieldBinder& f) override {
        f("EventType", EventType);
        f("TimeToDespawn", TimeToDespawn);
    }

    virtual void Spawn(AnimalEventNode& node) = 0;
    virtual void Despawn() = 0;
    virtual void OnTap() = 0;
    virtual void Destroy() = 0;
};
