/*
 * Paints a label with the text of a string row key plus a fixed ending, holding its language
 * subscription only between OnEnable and OnDisable. The draw on enable makes up for changes missed
 * while disabled.
 */
#include "core/localisation/LanguageLocalize.h"

#include "core/localisation/LabelPainter.h"
#include "core/localisation/LanguageWizard.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/util/Log.h"

void LanguageLocalize::Fields(engine::FieldBinder& f) {
    f("label", label);
    f("id", id);
    f("addAtTheEnd", addAtTheEnd);
    f("MaterialId", MaterialId);
}

void LanguageLocalize::OnEnable() {
    DrawText();
    languageChanged = LanguageWizard::LanguageChanged.Connect([this] { DrawText(); });
}

void LanguageLocalize::OnDisable() { languageChanged.Disconnect(); }

void LanguageLocalize::DrawText() {
    if (!label) {
        engine::Log::Warning("LanguageLocalize on '" + object().name() + "' has no label");
        return;
    }
    LabelPainter::Paint(*label, MaterialId, LanguageWizard::GetGameText(id) + addAtTheEnd);
    // Raised after painting, so a listener finds the label already redrawn; without a label it is
    // not raised.
    TextChanged(*this);
}
