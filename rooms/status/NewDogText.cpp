/*
 * Writes the "new_cat" text into the banner label, with the label's object inactive during the
 * change and active afterwards, even if it was hidden before.
 */
#include "rooms/status/NewDogText.h"

#include "core/localisation/ExtensionMethods.h"
#include "core/localisation/LanguageWizard.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

void NewDogText::Fields(engine::FieldBinder& f) { f("topTxt", topTxt); }

void NewDogText::UpdateTexts() {
    if (!topTxt) return;
    topTxt->object().SetActive(false);
    ExtensionMethods::UpdateText(*topTxt, LanguageWizard::GetGameText("new_cat"), 8);
    topTxt->object().SetActive(true);
}
