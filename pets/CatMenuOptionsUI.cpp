/*
 * Switches the parts of the pet's menu on and off and asks for the active pet's profile. Enum
 * values serve as list positions, so the order of the bound lists must follow the enums. The
 * active pet is read from the preferences at each use, so the menu keeps no copy that could go
 * stale.
 */
#include "pets/CatMenuOptionsUI.h"

#include <string>

#include "core/localisation/ExtensionMethods.h"
#include "core/popups/PopUpManager.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PrefStore.h"
#include "engine/ui/Label.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"
#include "rooms/Doggo.h"
#include "rooms/LoadedRoom.h"

namespace {

// Pet 0 is the active one until the room has a choice stored.
int ActiveDog() { return engine::Prefs().GetInt(Doggo::ActiveDogKey(LoadedRoom::ID()), 0); }

// Shows or hides the entry `index` of `list`; a list too short for it was built wrong.
void ShowEntry(const std::vector<engine::Ref<engine::SceneObject>>& list, int index, bool show,
               const char* what) {
    if (index < 0 || index >= static_cast<int>(list.size())) {
        engine::Log::Warning("CatMenuOptionsUI: there is no " + std::string(what) + " " + std::to_string(index));
        return;
    }
    engine::SetShown(list[static_cast<std::size_t>(index)], show);
}

}  // namespace

void CatMenuOptionsUI::Fields(engine::FieldBinder& f) {
    f("NameLabel", NameLabel);
    f("CanvasComponents", CanvasComponents);
    f("InteractionButtons", InteractionButtons);
    f("PortalPrice", PortalPrice);
    f("NameTag", NameTag);
}

void CatMenuOptionsUI::SetGroupActive(eCatMenus ID, bool IsActive) {
    // Runs on hiding too, so the label is brought up to date at every call.
    if (NameLabel) {
        const int room = LoadedRoom::ID();
        ExtensionMethods::UpdateDogName(*NameLabel, ActiveDog(), room);
    }
    ShowEntry(CanvasComponents, static_cast<int>(ID), IsActive, "group");
    if (ID == eCatMenus::Portal) CheckPortalPrice();
}

void CatMenuOptionsUI::ForceInteractionButtons(eCatInteraction interaction, bool isFalse) {
    // True shows the button, whatever the parameter's name suggests. The list starts at enum value
    // 1, which uses entry 0; a value of 0 gives -1, which ShowEntry rejects with a warning.
    ShowEntry(InteractionButtons, static_cast<int>(interaction) - 1, isFalse, "care button");
}

void CatMenuOptionsUI::SetNameTagActive(bool IsActive) { engine::SetShown(NameTag, IsActive); }

void CatMenuOptionsUI::SetPortalPriceActive(bool IsActive) { engine::SetShown(PortalPrice, IsActive); }

// The room's pet travels alone: every slot of the trip strip is free, so its trip costs nothing
// and no price shows.
void CatMenuOptionsUI::CheckPortalPrice() { SetPortalPriceActive(false); }

void CatMenuOptionsUI::CallCatInfo() {
    static const bool resetRegistered = [] {
        engine::StaticState::OnReset([] { CatInfoCalled.DisconnectAll(); });
        return true;
    }();
    (void)resetRegistered;
    // Windows close before the event goes out, so a profile opened by its listener is not closed
    // again. They close even when nobody listens.
    if (PopUpManager* popUps = PopUpManager::instance.Get()) popUps->CloseAll(-1);
    if (CatInfoCalled.Empty()) {
        engine::Log::Warning("CatMenuOptionsUI: there is no profile window to open");
        return;
    }
    CatInfoCalled(ActiveDog());
}
