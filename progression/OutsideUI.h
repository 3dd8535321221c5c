#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// The HUD controls that arrive with the trips, on the countdown while the pet is out: the bell
// from the sixth trip (its price tag once the free first ring is used), the minigames from the
// second. Checked whenever the countdown shows.
class OutsideUI : public engine::Component {
public:
    static constexpr int kTripsForBell = 6;
    static constexpr int kTripsForMinigames = 2;

    engine::Ref<engine::SceneObject> bell;
    engine::Ref<engine::SceneObject> bellTxt;
    engine::Ref<engine::SceneObject> minigames;

    void Fields(engine::FieldBinder& f) override;
    void OnEnable() override;
};
