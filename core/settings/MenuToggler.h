#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class SceneObject;
}

// Shows and hides a small sub-menu (the share menu, the mood explanation). Here: the hiding the
// back key asks for; the toggling and the button's bounce come with the settings window.
class MenuToggler : public engine::Component {
public:
    engine::Ref<engine::SceneObject> ChildMenu;
    std::vector<engine::Ref<engine::SceneObject>> objectsToClose;

    void Fields(engine::FieldBinder& f) override;
    void HideMenu();
};
