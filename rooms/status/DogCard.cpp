/*
 * Fills a card for one pet of the loaded room and sends the player on to the album when the card
 * is disabled. OpenCard sets a flag that OnDisable consumes, so the album follows only a card that
 * was really filled.
 */
#include "rooms/status/DogCard.h"

#include "core/localisation/ExtensionMethods.h"
#include "core/localisation/LanguageWizard.h"
#include "core/popups/PopUpManager.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/util/Random.h"
#include "rooms/LoadedRoom.h"
#include "rooms/status/DoggoUI.h"

void DogCard::Fields(engine::FieldBinder& f) {
    f("DogLog", DogLog);
    f("backgrounds", backgrounds);
    f("shareBTN", shareBTN);
    f("dogName", dogName);
    f("dogText", dogText);
    f("uiDOG", uiDOG);
}

void DogCard::OpenCard(int id) {
    if (!backgrounds.empty()) {
        // One index is drawn and each background is shown or hidden against it, so the one left
        // from an earlier opening goes away.
        const int shown = engine::Random::Range(0, static_cast<int>(backgrounds.size()));
        for (std::size_t i = 0; i < backgrounds.size(); ++i) engine::SetShown(backgrounds[i], static_cast<int>(i) == shown);
    }
    // The room -1 makes DoggoUI take the loaded room, the same one the name and description are
    // read for.
    if (uiDOG) uiDOG->SetDog(id, -1);
    const int room = LoadedRoom::ID();
    if (dogName) ExtensionMethods::UpdateDogName(*dogName, id, room, 9);
    if (dogText) ExtensionMethods::UpdateText(*dogText, LanguageWizard::GetDogDescription(id, room), 0);
    engine::SetShown(shareBTN, true);
    opened = true;
}

// A card closed leads back to the pet album; one that never opened (the scene going) leads nowhere.
void DogCard::OnDisable() {
    if (!opened) return;
    // Cleared before the album opens, so a further disable does nothing until OpenCard has run
    // again.
    opened = false;
    if (PopUpManager* popUps = PopUpManager::instance.Get()) popUps->CloseAllAndOpen(DogLog.Get());
}
