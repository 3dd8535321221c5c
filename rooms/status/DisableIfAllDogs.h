#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// Swaps what a window shows once every pet of the loaded room is owned: the buy control goes, a
// note that the roster is complete comes.
class DisableIfAllDogs : public engine::Component {
public:
    void Fields(engine::FieldBinder& f) override;
    void OnEnable() override;

    // Shown while a pet is left to buy.
    std::vector<engine::Ref<engine::SceneObject>> toEnable;
    // Shown once none is.
    std::vector<engine::Ref<engine::SceneObject>> toDisable;
};
