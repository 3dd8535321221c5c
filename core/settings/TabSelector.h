#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class Tab;
namespace engine {
class SceneObject;
}

// A row of tabs with exactly one selected; the selected one moves under FrontWindow so it is
// drawn in front of the others, keeping its place on the screen.
class TabSelector : public engine::Component {
public:
    engine::Ref<Tab> MainTab;  // selected before the first frame
    engine::Ref<engine::SceneObject> FrontWindow;

    void TriggerTab(Tab* tab);

    void Fields(engine::FieldBinder& f) override;
    void Start() override;

private:
    void Select(Tab* tab);
};
