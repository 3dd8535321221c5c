/*
 * Shows one list of objects and hides the other, depending on whether any pet is still locked; the
 * choice is made in OnEnable, so a purchase while the window stays open does not itself swap them.
 */
#include "rooms/status/DisableIfAllDogs.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "rooms/CatManager.h"

void DisableIfAllDogs::Fields(engine::FieldBinder& f) {
    f("toEnable", toEnable);
    f("toDisable", toDisable);
}

void DisableIfAllDogs::OnEnable() {
    const bool petsLeft = !CatManager::LockedDogs().empty();
    for (const auto& shown : toEnable) engine::SetShown(shown, petsLeft);
    for (const auto& shown : toDisable) engine::SetShown(shown, !petsLeft);
}
