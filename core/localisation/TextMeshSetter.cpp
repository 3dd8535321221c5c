/*
 * Passes a ready text with the label and its material number to ExtensionMethods::UpdateText;
 * without a label it logs a warning that names the object and drops the text.
 */
#include "core/localisation/TextMeshSetter.h"

#include "core/localisation/ExtensionMethods.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/util/Log.h"

void TextMeshSetter::Fields(engine::FieldBinder& f) {
    f("label", label);
    f("MaterialId", MaterialId);
}

void TextMeshSetter::SetText(const std::string& text) {
    if (!label) {
        engine::Log::Warning("TextMeshSetter on '" + object().name() + "' has no label");
        return;
    }
    ExtensionMethods::UpdateText(*label, text, MaterialId);
}
