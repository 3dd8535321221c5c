/*
 * Writes the name of the current game into a label, and does so again whenever the game or the
 * label changes.
 */
#include "services/promotion/OrvoCrossGameName.h"

#include <utility>

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

void OrvoCrossGameName::Fields(engine::FieldBinder& f) { f("text", text); }

void OrvoCrossGameName::Awake() { Refresh(); }

void OrvoCrossGameName::SetGame(OrvoGamePtr value) {
    shown = std::move(value);
    Refresh();
}

void OrvoCrossGameName::SetText(engine::Ref<engine::Label> value) {
    text = std::move(value);
    Refresh();
}

void OrvoCrossGameName::Refresh() {
    // Without a game the label keeps its present text.
    if (!shown) return;
    // A label that was not set is looked up on the own object and then kept.
    if (!text) text = engine::RefTo(object().GetComponent<engine::Label>());
    if (!text) return;
    text->richText = false;
    text->SetText(shown->name);
}
