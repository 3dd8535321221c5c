#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Canvas;
class Label;
}  // namespace engine

// A menu that reads differently for a player past the first few trips, naming the room's pet.
class DogMenuShow : public engine::Component {
public:
    void Fields(engine::FieldBinder& f) override;
    void OnEnable() override;

    // Shown before `trips` collected trips, and from then on.
    engine::Ref<engine::SceneObject> before;
    engine::Ref<engine::SceneObject> after;
    engine::Ref<engine::Label> catname1;
    engine::Ref<engine::Label> catname2;
    int trips = 5;
    // Off while the menu redraws.
    engine::Ref<engine::Canvas> parentCanvas;
};
