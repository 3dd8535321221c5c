/*
 * Start only schedules the work; DrawTittle uses the number from LanguageWizard as an index, so
 * the order of the titles must follow the language numbers.
 */
#include "core/localisation/LocalizedTittle.h"

#include "core/localisation/LanguageWizard.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/util/Log.h"

namespace {
constexpr float kDrawDelay = 1;  // seconds of game time
}

void LocalizedTittle::Fields(engine::FieldBinder& f) {
    f("picture", picture);
    f("Tittles", Tittles);
}

void LocalizedTittle::Start() { Invoke("DrawTittle", kDrawDelay, [this] { DrawTittle(); }); }

void LocalizedTittle::DrawTittle() {
    if (!picture || Tittles.empty()) {
        engine::Log::Warning("LocalizedTittle on '" + object().name() + "' needs a picture and at least one title");
        return;
    }
    const auto n = static_cast<std::size_t>(LanguageWizard::GetCurrentLanguageID());
    // With three titles, number 5 takes entry 0; a negative number, cast to unsigned, is past the
    // end too.
    const auto& title = n < Tittles.size() ? Tittles[n] : Tittles[0];
    if (title) {
        picture->sprite = title;
    } else {
        // Nothing here enables the picture again.
        picture->SetEnabled(false);
    }
}
