/*
 * Rebuilds the pets' places from the store whenever a room is unlocked, whichever room it is.
 */
#include "pets/KittyShuffleActions.h"

#include "pets/KittyShuffle.h"
#include "rooms/RoomController.h"

void KittyShuffleActions::Awake() {
    Listen(RoomController::OnRoomUnlocked, [this](int room) { UpdateKittyShuffle(room); });
}

void KittyShuffleActions::UpdateKittyShuffle(int /*LoadedRoom*/) { KittyShuffle::UpdateData(); }
