#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Label;
}  // namespace engine

// The price of one more pet of the loaded room, in gems, on the buy control.
class ShowDogCost : public engine::Component {
public:
    void Fields(engine::FieldBinder& f) override;
    void OnEnable() override;

    // When unset, the label on this object.
    engine::Ref<engine::Label> cost;
};
