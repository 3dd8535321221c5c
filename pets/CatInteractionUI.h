#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class CatFeedInteraction;
class CatPetinteraction;
class CatWashInteraction;
class Doggo;

namespace engine {
class SceneObject;
}

// The care window: it owns the three care tools and the two flags the room camera and the pet
// read while a care action runs.
class CatInteractionUI : public engine::Component {
public:
    // A care action is in progress or its pointer is still down: no panning, no taps on pets.
    static inline bool OnInteraction = false;
    // A care tool is running.
    static inline bool checkMouseDown = false;
    // The walking pet whose care window is open; none while no care window is.
    static inline engine::Ref<engine::SceneObject> lastKitty;

    void Fields(engine::FieldBinder& f) override;
    // The finger that cared must lift before the room and the pet take the pointer again.
    void Awake() override;
    void FixedUpdate() override;

    void EnablePetUI(Doggo& Caller);
    void EnableFeedUI(Doggo& Caller);
    void EnableWashUI(Doggo& Caller);
    // The tool's end.
    void InteractionFinished(Doggo& caller);

    engine::Ref<CatPetinteraction> catPetInteraction;
    engine::Ref<CatFeedInteraction> catFeedInteraction;
    engine::Ref<CatWashInteraction> catWashInteraction;
};
