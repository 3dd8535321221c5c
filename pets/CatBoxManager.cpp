/*
 * Moves, shows and hides the pet box as rooms come and go. Room loads and the delayed first check
 * both end in CheckBoxStatus, while an unload hides the box without asking about tutorials.
 */
#include "pets/CatBoxManager.h"

#include "core/save/TutorialFlags.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "pets/SceneCatBox.h"
#include "rooms/LoadedRoom.h"
#include "rooms/RoomController.h"
#include "rooms/RoomObject.h"

void CatBoxManager::Fields(engine::FieldBinder& f) { f("catbox", catbox); }

void CatBoxManager::Awake() {
    instance = self<CatBoxManager>();
    Listen(RoomController::OnRoomLoaded, [this](RoomObject& room) { CheckBoxStatus(&room); });
    Listen(RoomController::OnRoomUnloaded, [this](int room) { RoomsUnloaded(room); });
}

void CatBoxManager::Start() { StartSequence(FirstCheck()); }

void CatBoxManager::OnDestroy() {
    // A newer manager may already have taken the slot; only its own entry is cleared.
    if (instance.Get() == this) instance.Reset();
}

engine::Sequence CatBoxManager::FirstCheck() {
    co_await engine::Wait(kFirstCheckSeconds);
    CheckBoxStatus(LoadedRoom::Get().Get());
}

void CatBoxManager::CheckBoxStatus(RoomObject* LoadedRoom) {
    if (!TutorialFlags::TutorialFinished() || !catbox) return;
    // A missing room or node skips only the move; the box keeps its position and is still shown or
    // hidden below.
    if (LoadedRoom && LoadedRoom->CatBoxNode) catbox->PlaceBox(LoadedRoom->CatBoxNode->transform().position());
    if (LoadedRoom::ID() > 0 && SceneCatBox::HasPetToGive()) {
        catbox->EnableBox();
    } else {
        catbox->DisableBox();
    }
}

void CatBoxManager::RoomsUnloaded(int) {
    if (catbox) catbox->DisableBox();
}
