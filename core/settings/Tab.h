#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/util/Math.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

// One tab of a row: selected, it shows its page and cannot be pressed again.
class Tab : public engine::Component {
public:
    engine::Color SelectedColor{1, 1, 1, 1};
    engine::Color UnSelectedColor{1, 1, 1, 1};
    engine::Ref<engine::Button> button;  // the button on this object when unset
    engine::Ref<engine::SceneObject> Content;

    void EnableTab();
    void DisableTab();

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;

private:
    void Draw(bool selected);
};
