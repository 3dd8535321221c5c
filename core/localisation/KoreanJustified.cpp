/*
 * Sets a label's alignment from the current language on enable. It does not listen for language
 * changes, so a switch made while enabled shows at the next enable.
 */
#include "core/localisation/KoreanJustified.h"

#include "core/localisation/LanguageWizard.h"
#include "core/localisation/e_languageNmbr.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

void KoreanJustified::Fields(engine::FieldBinder& f) { f("text", text); }

void KoreanJustified::OnEnable() {
    // An unset reference is filled from this object and reused by later enables.
    if (!text) text = engine::RefTo(object().GetComponent<engine::Label>());
    if (!text) return;
    const bool korean = LanguageWizard::GetCurrentLanguageID() == static_cast<int>(e_languageNmbr::Korean);
    text->alignment = korean ? engine::TextAlign::Justified : engine::TextAlign::Center;
    text->verticalAlignment = engine::TextVerticalAlign::Middle;
}
