/*
 * Shows and hides one scene object. ToggleMenu flips the present state with a sound; ShowMenu and
 * HideMenu force a state silently, and ShowMenu alone also hides the objects listed to close.
 */
#include "core/settings/MenuToggler.h"

#include "core/sound/SoundManager.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"

void MenuToggler::Fields(engine::FieldBinder& f) {
    f("ChildMenu", ChildMenu);
    f("objectsToClose", objectsToClose);
    f("AlertTweenBounce", AlertTweenBounce);
}

bool MenuToggler::isMenuEnabled() const { return ChildMenu && ChildMenu->activeSelf(); }

void MenuToggler::ToggleMenu() {
    // Read before the change: the sound, the new state and the badge all follow from the old one.
    const bool wasShown = isMenuEnabled();
    SoundManager::Play(wasShown ? eSoundClips::Pop_Close : eSoundClips::Pop_Open);
    engine::SetShown(ChildMenu, !wasShown);
    if (AlertTweenBounce) AlertTweenBounce->SetEnabled(wasShown);
}

void MenuToggler::ShowMenu() {
    engine::SetShown(ChildMenu, true);
    for (const auto& other : objectsToClose) engine::SetShown(other, false);
    if (AlertTweenBounce) AlertTweenBounce->SetEnabled(true);
}

void MenuToggler::HideMenu() {
    engine::SetShown(ChildMenu, false);
    if (AlertTweenBounce) AlertTweenBounce->Locked = false;
}
