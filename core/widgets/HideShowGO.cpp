/*
 * Switches objects on and off, either one passed in or goToHideOnEscape. The overloads without a
 * target forward to those with one, where a null target does nothing.
 */
#include "core/widgets/HideShowGO.h"

#include "engine/assets/FieldBinder.h"
#include "engine/platform/Input.h"
#include "engine/scene/SceneObject.h"

void HideShowGO::Fields(engine::FieldBinder& f) { f("goToHideOnEscape", goToHideOnEscape); }

void HideShowGO::HideGO(engine::SceneObject* target) {
    if (target) target->SetActive(false);
}

void HideShowGO::ShowGO(engine::SceneObject* target) {
    if (target) target->SetActive(true);
}

void HideShowGO::HideGo() { HideGO(goToHideOnEscape.Get()); }

void HideShowGO::ShowGO() { ShowGO(goToHideOnEscape.Get()); }

// The event is static, so a listener connects once for all these components.
void HideShowGO::ShowCrossPromo() { CrossPromoAsked(); }

void HideShowGO::Update() {
    if (goToHideOnEscape && engine::Input::GetKeyDown(engine::KeyCode::Escape)) goToHideOnEscape->SetActive(false);
}
