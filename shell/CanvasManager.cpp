/*
 * Switches the parts of the game scene's canvas on and off and runs room changes as a small state
 * machine. Window and badge calls skip an unset reference, while pet-info requests also come in as
 * events that Awake subscribes to. A room change goes from Idle to Covering in CallCanvasLoadRoom,
 * to Uncovering in CallFadeOutAndLoad, and back to Idle in EndRoomChange, which starts the waiting
 * request if there is one. Alert state lives in the preference store, and the badges are updated
 * along with it.
 */
#include "shell/CanvasManager.h"

#include <utility>

#include "core/popups/GenericConfirmation.h"
#include "core/popups/PopUpManager.h"
#include "core/save/TutorialFlags.h"
#include "engine/assets/FieldBinder.h"
#include "engine/platform/Analytics.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PrefStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/NonDrawingGraphic.h"
#include "engine/util/Log.h"
#include "pets/CatInfoWindow.h"
#include "pets/CatInteractionUI.h"
#include "pets/CatLogWindow.h"
#include "pets/CatLogSlot.h"
#include "pets/CatMenuOptionsUI.h"
#include "progression/RoomPuzzleUI.h"
#include "progression/wardrobe/BoutiqueWindow.h"
#include "rooms/RoomController.h"
#include "rooms/camera/CameraDrag.h"
#include "rooms/camera/CameraFocus.h"
#include "rooms/camera/TransitionManager.h"
#include "rooms/status/SceneNameManager.h"

namespace {

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Alpha alone would leave an invisible group catching taps, so input is switched along with it.
void ShowGroup(engine::CanvasGroup& group, float alpha, bool shown) {
    group.alpha = alpha;
    group.interactable = shown;
    group.blocksRaycasts = shown;
}

// Only x and y are used; the z of position is dropped.
void PlaceHand(const engine::Ref<engine::SceneObject>& hand, engine::Vec3 position, float angle) {
    if (!hand) return;
    hand->SetActive(true);
    hand->transform().SetPosition({position.x, position.y});
    hand->transform().SetRotation(angle);
}

}  // namespace

void CanvasManager::Fields(engine::FieldBinder& f) {
    f("UpperGroup", UpperGroup);
    f("CurrencyGroup", CurrencyGroup);
    f("NotificationsArea", NotificationsArea);
    f("Store", Store);
    f("ItemsLog", ItemsLog);
    f("CatInfo", CatInfo);
    f("catInfo", catInfo);
    f("CatLog", CatLog);
    f("RoomSelector", RoomSelector);
    f("RoomPuzzleUI", RoomPuzzleUI);
    f("ShareCatWindow", ShareCatWindow);
    f("SafeWindow", SafeWindow);
    f("catInteraction", catInteraction);
    f("cameraDragger", cameraDragger);
    f("focus", focus);
    f("confirmation", confirmation);
    f("Transition", Transition);
    f("Hand", Hand);
    f("WorldHand", WorldHand);
    f("albumAlerts", albumAlerts);
    f("alertRoom", alertRoom);
    f("alertAlbum", alertAlbum);
}

void CanvasManager::Awake() {
    instance = self<CanvasManager>();
    GameHud::instance = self<GameHud>();
    Listen(CatMenuOptionsUI::CatInfoCalled, [this](int id) { EnableCatInfo(id); });
    Listen(SceneNameManager::CatInfoCalled, [this](int id) { EnableCatInfo(id); });
    Listen(CatLogSlot::ProfileAsked, [this](int id) { EnableCatInfo(id); });
    Listen(CatLogSlot::WardrobePetPicked, [](int id) {
        // The cast gives null both when the shelf has no instance and when the instance is
        // something other than a BoutiqueWindow, so one test covers both cases.
        if (auto* wardrobe = dynamic_cast<BoutiqueWindow*>(BoutiqueShelf::instance.Get())) {
            wardrobe->SetCat(id);
        } else {
            engine::Log::Warning("CanvasManager: a pet was picked with no wardrobe open to dress it");
        }
    });
}

void CanvasManager::Start() {
    // One unfinished tutorial out of the three is enough to hide the HUD, the currency counters
    // included.
    if (!TutorialFlags::IsFirstTutorialFinished() || !TutorialFlags::IsSecondTutorialFinished() ||
        !TutorialFlags::IsThirdTutorialFinsihed()) {
        DisableUpperGroup(true);
    }
}

void CanvasManager::EnableUpperGroup() {
    if (UpperGroup) ShowGroup(*UpperGroup, 1, true);
    // The counters copy the upper group's alpha, just set to 1, and fall back to 1 without that
    // group.
    if (CurrencyGroup) ShowGroup(*CurrencyGroup, UpperGroup ? UpperGroup->alpha : 1.f, true);
    SetActive(NotificationsArea, true);
}

void CanvasManager::DisableUpperGroup(bool disableCurrency) {
    if (UpperGroup) ShowGroup(*UpperGroup, 0, false);
    // With disableCurrency false the counters keep their present state, so they can stay visible
    // while the menu is hidden.
    if (disableCurrency && CurrencyGroup) ShowGroup(*CurrencyGroup, UpperGroup ? UpperGroup->alpha : 0.f, false);
    SetActive(NotificationsArea, false);
}

void CanvasManager::EnableStore() { SetActive(Store, true); }

void CanvasManager::EnableItemsLog() { SetActive(ItemsLog, true); }

void CanvasManager::EnableCatalogue() {
    if (CatLog) CatLog->object().SetActive(true);
}

void CanvasManager::EnableRoomSelector() { SetActive(RoomSelector, true); }

void CanvasManager::EnableCatInfo() { SetActive(CatInfo, true); }

void CanvasManager::EnableCatInfo(int ID) {
    if (PopUpManager::instance) PopUpManager::instance->HideAll(true);
    if (catInfo) catInfo->CallInfo(ID);
}

void CanvasManager::EnableShareCatUI() {
    if (PopUpManager::instance) PopUpManager::instance->OpenPopUp(ShareCatWindow.Get());
}

void CanvasManager::OpenRoomPuzzle() {
    if (RoomPuzzleUI) RoomPuzzleUI->EnableRoomPuzzle();
}

void CanvasManager::ToggleSelector(engine::SceneObject* ObjectToToggle) {
    if (ObjectToToggle) ObjectToToggle->SetActive(!ObjectToToggle->activeInHierarchy());
}

void CanvasManager::SetCameraDrag(bool isActive) { CameraDrag::BoxColliderEnabled(isActive); }

// Guards the index into albumAlerts: with 5 badges, 0 to 4 pass. operation only names the caller
// in the warning.
bool CanvasManager::AlertInRange(int value, const char* operation) const {
    if (value >= 0 && value < static_cast<int>(albumAlerts.size())) return true;
    engine::Log::Warning(std::string("CanvasManager.") + operation + ": there is no alert " + std::to_string(value) +
                         " (" + std::to_string(albumAlerts.size()) + " badges)");
    return false;
}

void CanvasManager::ActivateAlert(int value) {
    if (!AlertInRange(value, "ActivateAlert")) return;
    engine::Prefs().SetInt(AlertKey(value), 1);
    SetActive(albumAlerts[static_cast<std::size_t>(value)], true);
    // Alert 0 has its own summary badge, alertRoom; every higher number shares alertAlbum.
    SetActive(value == 0 ? alertRoom : alertAlbum, true);
}

void CanvasManager::DeactivateAlert(int value) {
    if (!AlertInRange(value, "DeactivateAlert")) return;
    engine::PrefStore& prefs = engine::Prefs();
    if (prefs.GetInt(AlertKey(value)) != 1) return;
    prefs.SetInt(AlertKey(value), 0);
    SetActive(albumAlerts[static_cast<std::size_t>(value)], false);
    if (value == 0) {
        SetActive(alertRoom, false);
        return;
    }
    // alertAlbum stays lit while another album alert is stored: with 1 and 3 set, clearing 1
    // leaves it on, and clearing 3 then turns it off. The flag of value was set to 0 above, so it
    // no longer counts.
    bool pending = false;
    for (int i = 1; i < static_cast<int>(albumAlerts.size()); ++i) {
        if (prefs.GetInt(AlertKey(i)) == 1) pending = true;
    }
    SetActive(alertAlbum, pending);
}

void CanvasManager::EnableHand(engine::Vec3 Position, float angle) { PlaceHand(Hand, Position, angle); }

void CanvasManager::EnableWorldHand(engine::Vec3 Position, float angle) { PlaceHand(WorldHand, Position, angle); }

void CanvasManager::DisableHand() { SetActive(Hand, false); }

void CanvasManager::DisableWorldHand() { SetActive(WorldHand, false); }

void CanvasManager::CallCanvasLoadRoom(int RoomToLoad, Callback HalfCall) {
    switch (phase) {
        case Phase::Covering:
            engine::Log::Info("Room " + std::to_string(RoomToLoad) + " asked for while the screen covers; it loads instead");
            // The last request wins the room, but earlier callbacks stay queued: asking for room 2
            // and then room 5 loads only 5 and runs both callbacks.
            roomToLoad = RoomToLoad;
            halfLoadCalls.push_back(std::move(HalfCall));
            return;
        case Phase::Uncovering:
            engine::Log::Info("Room " + std::to_string(RoomToLoad) +
                              " asked for while the screen uncovers; it follows once the screen is clear");
            // A later request replaces the waiting room in the same way, while the callbacks add
            // up in nextCalls.
            nextRoom = RoomToLoad;
            nextCalls.push_back(std::move(HalfCall));
            return;
        case Phase::Idle:
            break;
    }
    roomToLoad = RoomToLoad;
    halfLoadCalls.clear();
    halfLoadCalls.push_back(std::move(HalfCall));
    // Set before the fade starts, since CallFadeOutAndLoad refuses to run in any other phase and
    // is called directly below when there is no transition.
    phase = Phase::Covering;
    if (!Transition) {
        engine::Log::Warning("CanvasManager: no transition is set; the room changes uncovered");
        CallFadeOutAndLoad();
        return;
    }
    Transition->object().SetActive(true);
    Transition->FadeIn([manager = self<CanvasManager>()] {
        if (manager) manager->CallFadeOutAndLoad();
    });
}

void CanvasManager::CallFadeOutAndLoad() {
    if (phase != Phase::Covering) {
        engine::Log::Warning("CanvasManager.CallFadeOutAndLoad: no room change is covering the screen");
        return;
    }
    if (PopUpManager::instance) PopUpManager::instance->CloseAll(-1);
    if (TutorialFlags::TutorialFinished()) EnableUpperGroup();
    // A negative number loads room 0 and is noted in analytics; roomToLoad itself keeps the
    // negative value.
    if (roomToLoad < 0) {
        RoomController::LoadRoom(0, nullptr);
        engine::Analytics::Event("Loading_Negative_Room");
    } else {
        RoomController::LoadRoom(roomToLoad, nullptr);
    }
    // Changed before the callbacks run, so a room that one of them asks for is queued in nextRoom.
    // In Covering the request would only alter roomToLoad, after the load has already happened.
    phase = Phase::Uncovering;
    if (Transition) {
        Transition->Fadeout([manager = self<CanvasManager>()] {
            if (manager) manager->EndRoomChange();
        });
    }
    // Taken out first: a callback may ask for the next room.
    std::vector<Callback> calls = std::exchange(halfLoadCalls, {});
    for (const Callback& call : calls) {
        if (call) call();
    }
    // Without a transition no fade will call back, so the change ends here, after the callbacks.
    if (!Transition) EndRoomChange();
}

void CanvasManager::EndRoomChange() {
    // Idle comes first; otherwise CallCanvasLoadRoom would queue the waiting request again instead
    // of starting it.
    phase = Phase::Idle;
    // Tested for presence, not value, so a waiting request for room 0 counts.
    if (!nextRoom) return;
    const int room = *std::exchange(nextRoom, std::nullopt);
    std::vector<Callback> calls = std::exchange(nextCalls, {});
    CallCanvasLoadRoom(room, [calls = std::move(calls)] {
        for (const Callback& call : calls) {
            if (call) call();
        }
    });
}
