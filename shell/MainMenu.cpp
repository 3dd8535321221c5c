/*
 * Turns a button's number into a call on the main canvas or the pet box, and opens the privacy
 * page; the button hooks reach TriggerMenu and GoToPrivacyPolicy by their registered names.
 */
#include "shell/MainMenu.h"

#include "engine/assets/FieldBinder.h"
#include "engine/platform/PrivacyPage.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Log.h"
#include "rooms/BFDManager.h"
#include "shell/CanvasManager.h"

void MainMenu::Fields(engine::FieldBinder& f) {
    f("facebookGo", facebookGo);
    f("twitterGo", twitterGo);
    f("moreGamesGo", moreGamesGo);
}

void MainMenu::TriggerMenu(int ButtonCall) {
    // The check covers every number, so button 4 also needs a canvas although OpenPetBox does not
    // use it.
    CanvasManager* canvas = CanvasManager::instance.Get();
    if (!canvas) {
        engine::Log::Warning("MainMenu: no main canvas; menu " + std::to_string(ButtonCall) + " does not open");
        return;
    }
    switch (ButtonCall) {
        case 0: canvas->EnableCatalogue(); break;
        case 1: canvas->EnableItemsLog(); break;
        case 2: canvas->EnableStore(); break;
        case 3: canvas->EnableRoomSelector(); break;
        case 4: OpenPetBox(); break;
        default: break;
    }
}

void MainMenu::OpenPetBox() {
    // PetBoxReveal may give null, and then nothing opens.
    if (engine::SceneObject* reveal = BFDManager::PetBoxReveal("MainMenu")) reveal->SetActive(true);
}

void MainMenu::GoToPrivacyPolicy() { engine::OpenPrivacyPage("MainMenu"); }
