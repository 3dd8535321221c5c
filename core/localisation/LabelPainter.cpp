/*
 * Gives a label the font, material and text of the current language in one call.
 */
#include "core/localisation/LabelPainter.h"

#include <utility>

#include "core/localisation/ExtensionMethods.h"
#include "core/localisation/LanguageWizard.h"
#include "engine/ui/Label.h"

void LabelPainter::Paint(engine::Label& label, int MaterialId, std::string text) {
    label.font = LanguageWizard::CurrentFont();
    const auto pack = LanguageWizard::MaterialPack();
    // Without a pack the material is cleared, so the previous language's material does not stay on
    // the label.
    label.fontMaterial = pack ? pack->GetMaterial(MaterialId) : nullptr;
    ExtensionMethods::UpdateText(label, std::move(text), 0);
}
