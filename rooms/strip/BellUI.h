#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Label;
}  // namespace engine

// A bell's price tag: the price for the time left (the strip slot's bell, shown only to a player
// past the first tutorial and seven trips, or the countdown's bell). A tag shown anew shows the
// price of now.
class BellUI : public engine::Component {
public:
    static constexpr int kTripsBeforeBell = 7;

    void Fields(engine::FieldBinder& f) override;
    void OnEnable() override { UpdatePrice(0); }
    void UpdatePrice(float TotalSeconds);
    void EnableBell(bool isActive);

    engine::Ref<engine::Label> label;
};
