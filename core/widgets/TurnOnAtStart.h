#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// Shows objects that are kept hidden in the scene data until the game runs.
class TurnOnAtStart : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> objectsToTurnOn;

    void Fields(engine::FieldBinder& f) override;
    void Start() override;
};
