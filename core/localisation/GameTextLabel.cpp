/*
 * Keeps one label showing the text of an interface row. Awake paints it through LabelPainter and
 * subscribes to LanguageChanged, which paints it again.
 */
#include "core/localisation/GameTextLabel.h"

#include "core/localisation/LabelPainter.h"
#include "core/localisation/LanguageWizard.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/util/Log.h"

void GameTextLabel::Fields(engine::FieldBinder& f) {
    f("id", id);
    f("label", label);
    f("MaterialId", MaterialId);
}

void GameTextLabel::Awake() {
    UpdateText();
    Listen(LanguageWizard::LanguageChanged, [this] { UpdateText(); });
}

void GameTextLabel::OnEnable() {
    // Enabling looks up no text; that is left to Awake and the language listener.
    if (label) label->ForceRender();
}

void GameTextLabel::UpdateText() {
    if (!label) {
        engine::Log::Warning("GameTextLabel on '" + object().name() + "' has no label");
        return;
    }
    LabelPainter::Paint(*label, MaterialId, LanguageWizard::GetGameText(id));
}
