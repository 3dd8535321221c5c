/*
 * Sets texts in the font that LanguageWizard reports as current, changing a label's font only when
 * it differs. Pet names are cut to length first and then go through the same label path.
 */
#include "core/localisation/ExtensionMethods.h"

#include <utility>

#include "core/localisation/LanguageWizard.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "engine/util/Utf8.h"

void ExtensionMethods::UpdateText(engine::Label& label, std::string text, int MaterialId) {
    auto font = LanguageWizard::CurrentFont();
    if (label.font != font) {
        label.font = std::move(font);
        // The material is chosen only together with a new font; without a pack it is cleared.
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

std::string ExtensionMethods::DogName(int id, int room) {
    // A name edited into the save by hand may be longer than any the field lets the player type.
    std::u32string name = engine::DecodeUtf8(LanguageWizard::GetDogName(id, room));
    // Cut by code point, not by byte, so no character is split: 20 Cyrillic letters (40 bytes)
    // become 14 (28 bytes).
    if (name.size() > static_cast<std::size_t>(kLongestDogName)) name.resize(kLongestDogName);
    return engine::EncodeUtf8(name);
}

void ExtensionMethods::UpdateDogName(engine::Label& label, int id, int room, int MaterialId) {
    // The cut comes before PlainText, so whatever that adds does not count towards the length.
    UpdateText(label, engine::PlainText(DogName(id, room)), MaterialId);
}
