/*
 * Hands one game to whichever of its three parts are set; each part then updates itself.
 */
#include "services/promotion/OrvoCrossGameObject.h"

#include <utility>

#include "engine/assets/FieldBinder.h"
#include "services/promotion/OrvoCrossGameIcon.h"
#include "services/promotion/OrvoCrossGameName.h"
#include "services/promotion/OrvoCrossInstallButton.h"

void OrvoCrossGameObject::Fields(engine::FieldBinder& f) {
    f("storeIcon", storeIcon);
    f("gameName", gameName);
    f("installButton", installButton);
}

void OrvoCrossGameObject::SetGame(OrvoGamePtr value) {
    shown = std::move(value);
    Refresh();
}

// The parts are public fields, so after replacing one, call this to give it the current game. A
// null game is passed on as well.
void OrvoCrossGameObject::Refresh() {
    if (storeIcon) storeIcon->SetGame(shown);
    if (gameName) gameName->SetGame(shown);
    if (installButton) installButton->SetGame(shown);
}
