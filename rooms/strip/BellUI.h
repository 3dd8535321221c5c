#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Label;
}  // namespace engine

// A strip slot's paid bell: its price for the time left, shown only to a player past the first
// tutorial and seven trips.
class BellUI : public engine::Component {
public:
    static constexpr int kTripsBeforeBell = 7;

    void Fields(engine::FieldBinder& f) override;
    void UpdatePrice(float TotalSeconds);
    void EnableBell(bool isActive);

    engine::Ref<engine::Label> label;
};
