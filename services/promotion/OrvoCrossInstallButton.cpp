/*
 * Ties a button's click to opening the current game's store link. Awake and both setters go
 * through Refresh, which finds the button and connects the handler.
 */
#include "services/promotion/OrvoCrossInstallButton.h"

#include <utility>

#include "engine/assets/FieldBinder.h"
#include "engine/platform/Browser.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/util/Services.h"

void OrvoCrossInstallButton::Fields(engine::FieldBinder& f) { f("button", button); }

void OrvoCrossInstallButton::Awake() { Refresh(); }

void OrvoCrossInstallButton::SetGame(OrvoGamePtr value) {
    shown = std::move(value);
    Refresh();
}

void OrvoCrossInstallButton::SetButton(engine::Ref<engine::Button> value) {
    button = std::move(value);
    Refresh();
}

void OrvoCrossInstallButton::Refresh() {
    if (!button) button = engine::RefTo(object().GetComponent<engine::Button>());
    if (!button) return;
    // Refresh runs many times, so the one connection is kept in `click` and replaced; otherwise a
    // single tap would open the link repeatedly.
    click = button->onClick.Connect([this] { InstallGame(); });
}

void OrvoCrossInstallButton::InstallGame() {
    // The game is read at the tap, not when the handler is connected, and without one the tap does
    // nothing.
    if (!shown) return;
    if (auto* browser = engine::Services::Get<engine::Browser>()) browser->Open(shown->androidLink);
}
