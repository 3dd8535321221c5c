#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "rooms/eCatInteraction.h"

class CatInteractionUI;
class Doggo;

// Routes the care buttons' requests to the care window.
class CatInteraction : public engine::Component {
public:
    static inline engine::Ref<CatInteraction> instance;

    void Fields(engine::FieldBinder& f) override;
    void Start() override;

    // Feed, pet or wash starts that tool on the pet; anything else does nothing. While a tool runs
    // every request is ignored: one care action at a time.
    void CallCatInteraction(Doggo& Caller, eCatInteraction interaction);

    engine::Ref<CatInteractionUI> catInteractionUI;
};
