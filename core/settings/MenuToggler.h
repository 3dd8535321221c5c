#pragma once

#include <vector>

#include "core/widgets/TweenLooper.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class SceneObject;
}

// A small sub-menu of the settings (the share menu, the mood explanation): its button shows and
// hides it, and the back key hides it. While the menu is hidden its button's badge bounces.
class MenuToggler : public engine::Component {
public:
    engine::Ref<engine::SceneObject> ChildMenu;
    std::vector<engine::Ref<engine::SceneObject>> objectsToClose;  // closed when the menu shows
    engine::Ref<TweenLooper> AlertTweenBounce;                       // may be none

    bool isMenuEnabled() const;

    void ToggleMenu();
    void ShowMenu();
    void HideMenu();

    void Fields(engine::FieldBinder& f) override;
};
