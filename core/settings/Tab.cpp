/*
 * Draws a tab as selected or not through one shared routine, which sets the button's colour, its
 * pressability and the page's visibility together. Missing parts are skipped.
 */
#include "core/settings/Tab.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void Tab::Fields(engine::FieldBinder& f) {
    f("SelectedColor", SelectedColor);
    f("UnSelectedColor", UnSelectedColor);
    f("button", button);
    f("Content", Content);
}

void Tab::Awake() {
    // A button set in the scene wins; otherwise the one on this object is looked up once.
    if (!button) button = engine::RefTo(object().GetComponent<engine::Button>());
}

void Tab::EnableTab() { Draw(true); }

void Tab::DisableTab() { Draw(false); }

void Tab::Draw(bool selected) {
    if (engine::Button* pressable = button.Get()) {
        if (auto* image = pressable->object().GetComponent<engine::Image>()) {
            image->color = selected ? SelectedColor : UnSelectedColor;
        }
        pressable->interactable = !selected;
    }
    if (Content) Content->SetActive(selected);
}
