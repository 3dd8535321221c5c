/*
 * Shows one pet at a time and acts on it, with ID as the state the methods share. CallInfo sets ID
 * and fills the window, and ChangeDog steps through the owned pets by calling it again. The name
 * field's end of editing leads to SetName, which stores the name and raises NameChanged. ChoseDog
 * makes the shown pet the room's active one, and CallTarget closes the pop-ups and turns the
 * camera to it.
 */
#include "pets/CatInfoWindow.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/localisation/ExtensionMethods.h"
#include "core/localisation/LanguageWizard.h"
#include "core/popups/PopUpManager.h"
#include "core/save/DateEvents.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PrefStore.h"
#include "engine/store/TrustedClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"
#include "engine/util/Utf8.h"
#include "rooms/CatManager.h"
#include "rooms/CatTravelController.h"
#include "rooms/Doggo.h"
#include "rooms/GameHud.h"
#include "rooms/ItemManager.h"
#include "rooms/LoadedRoom.h"
#include "rooms/RoomObject.h"
#include "rooms/camera/CameraFocus.h"
#include "rooms/status/DoggoUI.h"
#include "rooms/status/SceneNameManager.h"

namespace {

bool Blank(const std::string& text) { return engine::Trim(text).empty(); }

// Where pet `id` stands in the room: the room's pet at its house, another owned pet at its spot.
engine::SceneObject* StandingPet(int id) {
    // The active pet is looked for first, so its own object is returned and not a spot in the
    // room.
    if (Doggo* pet = Doggo::instance.Get(); pet && pet->GetDog() == id) return &pet->object();
    RoomObject* room = LoadedRoom::Get().Get();
    return room ? room->DogSpot(id) : nullptr;
}

}  // namespace

CatInfoWindow::CatInfoWindow() {
    static const bool resetRegistered = [] {
        // Listeners are static and would otherwise outlast a reset; the local static keeps this to
        // one registration.
        engine::StaticState::OnReset([] { NameChanged.DisconnectAll(); });
        return true;
    }();
    (void)resetRegistered;
}

void CatInfoWindow::Fields(engine::FieldBinder& f) {
    f("ID", ID);
    f("nameLabel", nameLabel);
    f("MementoMessage", MementoMessage);
    f("dogUI", dogUI);
    f("choseDogBTN", choseDogBTN);
}

void CatInfoWindow::Awake() {
    // The room pet's name tag follows a rename at once; its menu reads the name as it opens.
    Listen(NameChanged, [](CatInfoWindow& window) {
        if (SceneNameManager* tag = SceneNameManager::instance.Get()) tag->RefreshName(window.ID);
    });
    if (engine::InputField* field = nameLabel.Get()) Listen(field->onEndEdit, [this](const std::string& text) { SetName(text); });
}

std::string CatInfoWindow::CustomNameKey(int id, int room) {
    // The room is part of the key, so the same id can carry a different name in each room: pet 3
    // in room 2 uses "DOGCUSTOMNAME_3Room_2".
    return "DOGCUSTOMNAME_" + std::to_string(id) + "Room_" + std::to_string(room);
}

void CatInfoWindow::ShowName() {
    engine::InputField* field = nameLabel.Get();
    if (!field) return;
    // The field draws no tags of its own.
    ExtensionMethods::UpdateText(*field, ExtensionMethods::DogName(ID, LoadedRoom::ID()));
}

void CatInfoWindow::CallInfo(int CatId) {
    object().SetActive(true);
    // Set before the calls below, since ShowName and CanChoose both read ID.
    ID = CatId;
    ShowName();
    if (DoggoUI* figure = dogUI.Get()) figure->SetDog(CatId, -1);
    if (engine::Label* description = MementoMessage.Get()) {
        ExtensionMethods::UpdateText(*description, LanguageWizard::GetDogDescription(CatId, LoadedRoom::ID()));
    }
    if (engine::Button* choose = choseDogBTN.Get()) choose->interactable = CanChoose();
}

void CatInfoWindow::ChangeDog(int value) {
    const std::vector<int> owned = CatManager::UnlockedCats();
    const int n = static_cast<int>(owned.size());
    if (n == 0) return;
    const auto at = std::find(owned.begin(), owned.end(), ID);
    // A pet that is not owned counts as standing just before the first, so a step of 1 from it
    // shows the first owned pet.
    const int index = at == owned.end() ? -1 : static_cast<int>(at - owned.begin());
    // Reduced first, so a large value cannot overflow the sum below.
    const int step = value % n;
    // The list wraps at both ends. With three owned pets, the first shown and a value of -1, (-1 +
    // 3 + 0) % 3 gives 2, the last pet.
    CallInfo(owned[((step + n + index) % n + n) % n]);
}

void CatInfoWindow::SetName(const std::string& NewName) {
    engine::InputField* field = nameLabel.Get();
    const int room = LoadedRoom::ID();
    const std::string shown = LanguageWizard::GetDogName(ID, room);
    // The field's own text wins over the argument, which is stored only when there is no field.
    const std::string typed = field ? field->text() : NewName;
    // A blank or unchanged name stores nothing and raises no event; ShowName puts the current name
    // back in the field.
    if (Blank(typed) || Blank(NewName) || typed == shown) {
        ShowName();
        return;
    }
    engine::Prefs().SetString(CustomNameKey(ID, room), typed);
    // Raised after the store is written, so a listener that reads the name again finds the new
    // one.
    NameChanged(*this);
}

// The pet must be unlocked in this room, must not be the active one already, and the room's return
// date must have been reached. A date equal to the present counts as reached.
bool CatInfoWindow::CanChoose() const {
    const int room = LoadedRoom::ID();
    if (!ItemManager::IsDogUnlocked(ID, room)) return false;
    if (const Doggo* pet = Doggo::instance.Get(); pet && pet->GetDog() == ID) return false;
    return DateEvents::GetDate(CatTravelController::ReturnDateKey(room)) <= engine::TrustedTime().Now();
}

void CatInfoWindow::ChoseDog() {
    // The button was set when CallInfo ran, and the answer may have changed since, so it is asked
    // again.
    if (!CanChoose()) return;
    if (PopUpManager* popUps = PopUpManager::instance.Get()) popUps->CloseAll(-1);
    Doggo* pet = Doggo::instance.Get();
    if (!pet) {
        engine::Log::Warning("CatInfoWindow: no pet in the room to make active");
        return;
    }
    pet->SetDog(ID);
}

void CatInfoWindow::CallTarget() {
    if (PopUpManager* popUps = PopUpManager::instance.Get()) popUps->CloseAll(-1);
    // The pop-ups are closed by now, so a pet that stands nowhere leaves the player in the room
    // with only a log line.
    engine::SceneObject* pet = StandingPet(ID);
    if (!pet) {
        engine::Log::Info("CatInfoWindow: pet " + std::to_string(ID) + " stands nowhere in the room to find");
        return;
    }
    const GameHud* hud = GameHud::instance.Get();
    // Without a hud or a camera focus, the call ends with the pop-ups closed and the camera left
    // alone.
    if (CameraFocus* focus = hud ? hud->focus.Get() : nullptr) focus->CallTarget(pet, {});
}
