#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class SceneObject;
}

// A small sub-menu of the settings (the share menu, the mood explanation): the back key hides it.
class MenuToggler : public engine::Component {
public:
    engine::Ref<engine::SceneObject> ChildMenu;
    std::vector<engine::Ref<engine::SceneObject>> objectsToClose;

    void Fields(engine::FieldBinder& f) override;
    void HideMenu();
};
