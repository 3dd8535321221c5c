#include "core/settings/MenuToggler.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"

void MenuToggler::Fields(engine::FieldBinder& f) {
    f("ChildMenu", ChildMenu);
    f("objectsToClose", objectsToClose);
}

void MenuToggler::HideMenu() {
    if (ChildMenu) ChildMenu->SetActive(false);
}
