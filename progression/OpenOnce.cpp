/*
 * Enabling with a nonzero value under the key does nothing; otherwise the key is set to 1 before
 * the listed objects are shown.
 */
#include "progression/OpenOnce.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PrefStore.h"

void OpenOnce::Fields(engine::FieldBinder& f) {
    f("onceKey", onceKey);
    f("objectsToShow", objectsToShow);
}

void OpenOnce::OnEnable() {
    engine::PrefStore& prefs = engine::Prefs();
    if (prefs.GetInt(onceKey) != 0) return;
    prefs.SetInt(onceKey, 1);
    for (const auto& shown : objectsToShow) engine::SetShown(shown, true);
}
