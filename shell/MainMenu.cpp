#include "shell/MainMenu.h"

#include "engine/assets/FieldBinder.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Settings.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"
#include "shell/CanvasManager.h"

void MainMenu::Fields(engine::FieldBinder& f) {
    f("facebookGo", facebookGo);
    f("twitterGo", twitterGo);
    f("moreGamesGo", moreGamesGo);
}

void MainMenu::TriggerMenu(int ButtonCall) {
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
        default: break;
    }
}

void MainMenu::GoToPrivacyPolicy() {
    const engine::Settings* settings = engine::Services::Get<engine::Settings>();
    const std::string address = settings ? settings->privacyPageUrl : std::string();
    if (address.empty()) {
        engine::Log::Warning("MainMenu: no privacy-policy address is set; the page is not opened");
        return;
    }
    engine::Browser* browser = engine::Services::Get<engine::Browser>();
    if (!browser) {
        engine::Log::Warning("MainMenu: no browser is installed; the privacy-policy page is not opened");
        return;
    }
    browser->Open(address);
}
