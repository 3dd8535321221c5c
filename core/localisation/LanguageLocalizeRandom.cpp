/*
 * Paints a label with a text picked at random from a list of row keys, plus a fixed ending. The
 * pick is made inside the draw, so a language change may also change which text shows.
 */
#include "core/localisation/LanguageLocalizeRandom.h"

#include "core/localisation/LabelPainter.h"
#include "core/localisation/LanguageWizard.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"

void LanguageLocalizeRandom::Fields(engine::FieldBinder& f) {
    f("label", label);
    f("id", id);
    f("addAtTheEnd", addAtTheEnd);
    f("MaterialId", MaterialId);
}

void LanguageLocalizeRandom::OnEnable() {
    DrawText();
    languageChanged = LanguageWizard::LanguageChanged.Connect([this] { DrawText(); });
}

void LanguageLocalizeRandom::OnDisable() { languageChanged.Disconnect(); }

void LanguageLocalizeRandom::DrawText() {
    // An empty list has to stop here, as there is no valid index to pick.
    if (!label || id.empty()) {
        engine::Log::Warning("LanguageLocalizeRandom on '" + object().name() + "' needs a label and at least one key");
        return;
    }
    // The index relies on Range leaving out its upper bound: 3 keys need 0, 1 or 2. The last pick
    // is not remembered, so a key can come up twice running.
    const auto& key = id[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(id.size())))];
    LabelPainter::Paint(*label, MaterialId, LanguageWizard::GetGameText(key) + addAtTheEnd);
}
