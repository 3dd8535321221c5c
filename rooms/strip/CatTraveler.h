#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class CatSlot;

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

// The HUD icon that travels along its path while a strip slot's pet is out.
class CatTraveler : public engine::Component {
public:
    void Fields(engine::FieldBinder& f) override;
    void FixedUpdate() override { UpdatePath(); }
    void UpdatePath();

    float TravelValue = 0;
    engine::Ref<engine::SceneObject> Icon;
    engine::Ref<engine::Label> timeLabel;
    // The icon's parent unless set.
    engine::Ref<engine::RectTransform> _path;
    int TravelID = 0;

private:
    CatSlot* Slot();
    CatSlot* _slot = nullptr;
};
