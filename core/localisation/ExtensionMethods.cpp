#include "core/localisation/ExtensionMethods.h"

#include <utility>

#include "core/localisation/LanguageWizard.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"

void ExtensionMethods::UpdateText(engine::Label& label, std::string text, int MaterialId) {
    auto font = LanguageWizard::CurrentFont();
    if (label.font != font) {
        label.font = std::move(font);
        const auto pack = LanguageWizard::MaterialPack();
        label.fontMaterial = pack ? pack->GetMaterial(MaterialId) : nullptr;
    }
    label.SetText(std::move(text));
}

void ExtensionMethods::UpdateText(engine::InputField& field, std::string text, int /*MaterialId*/) {
    if (engine::Label* label = field.textComponent.Get()) {
        auto font = LanguageWizard::CurrentFont();
        if (label->font != font) label->font = std::move(font);
    }
    field.SetText(std::move(text));
}
