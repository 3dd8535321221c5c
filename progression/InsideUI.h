#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// The pet's controls at home that arrive with its first trip: its heart and the share camera.
// Checked whenever the pet is shown at home.
class InsideUI : public engine::Component {
public:
    static constexpr int kTripsForControls = 1;

    engine::Ref<engine::SceneObject> heart;
    engine::Ref<engine::SceneObject> camera;

    void Fields(engine::FieldBinder& f) override;
    void OnEnable() override;
};
