#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// Shows an object only to a player who has collected enough trips.
class ShowAfterXTrips : public engine::Component {
public:
    void Fields(engine::FieldBinder& f) override;
    void OnEnable() override;

    engine::Ref<engine::SceneObject> toSHow;
    int tripsNeeded = 100;
};
