/*
 * Turns the remaining seconds into a price text on the bell's label and decides whether the bell
 * is visible at all. OnEnable asks for the price at 0 seconds, so a caller with time left has to
 * call UpdatePrice after showing the bell.
 */
#include "rooms/strip/BellUI.h"

#include <string>

#include "core/localisation/ExtensionMethods.h"
#include "core/localisation/LanguageWizard.h"
#include "core/save/TutorialFlags.h"
#include "core/wallet/Inventory.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "rooms/CatTravelController.h"

void BellUI::Fields(engine::FieldBinder& f) { f("label", label); }

void BellUI::UpdatePrice(float TotalSeconds) {
    if (!label) return;
    const int price = Inventory::GetBellPrice(TotalSeconds);
    // A price of 0 is written as the localised word for free instead of a number with the coin
    // sign.
    if (price == 0) {
        ExtensionMethods::UpdateText(*label, LanguageWizard::GetGameText(Game::rowIds::General_Free), 0);
    } else {
        label->SetText(std::to_string(price) + Inventory::GetEmojiCode(eCurrencyType::coin));
    }
}

void BellUI::EnableBell(bool isActive) {
    // Asking for the bell is not enough: seven trips still keep it hidden, and the eighth lets it
    // show.
    object().SetActive(isActive && TutorialFlags::IsFirstTutorialFinished() &&
                       CatTravelController::TravelCount() > kTripsBeforeBell);
}
