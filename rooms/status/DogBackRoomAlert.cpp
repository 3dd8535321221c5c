/*
 * Shows or hides a badge by scanning the stored trips of the rooms other than the loaded one. The
 * scan runs when a room is loaded and, from OnEnable on, every three seconds, so a return date
 * that passes in between is soon noticed.
 */
#include "rooms/status/DogBackRoomAlert.h"

#include "core/save/DateEvents.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PrefStore.h"
#include "engine/store/TrustedClock.h"
#include "rooms/CatTravelController.h"
#include "rooms/LoadedRoom.h"
#include "rooms/RoomController.h"

void DogBackRoomAlert::Fields(engine::FieldBinder& f) { f("alertIcon", alertIcon); }

void DogBackRoomAlert::Awake() {
    Listen(RoomController::OnRoomLoaded, [this](RoomObject&) { Check(); });
}

void DogBackRoomAlert::OnEnable() { StartSequence(CheckEvery()); }

void DogBackRoomAlert::Check() {
    const int loaded = LoadedRoom::ID();
    const engine::DateTime now = engine::TrustedTime().Now();
    bool anotherIsBack = false;
    for (int room = 0; room < RoomController::TotalRooms && !anotherIsBack; ++room) {
        if (room == loaded) continue;
        // A room counts when its stealing flag is 1 or more and its return date lies strictly
        // before now. The flag is tested first, so a room whose flag is 0 never has its date read.
        anotherIsBack = engine::Prefs().GetInt(CatTravelController::StealingKey(room)) >= 1 &&
                        DateEvents::GetDate(CatTravelController::ReturnDateKey(room)) < now;
    }
    engine::SetShown(alertIcon, anotherIsBack);
}

engine::Sequence DogBackRoomAlert::CheckEvery() {
    while (true) {
        Check();
        co_await engine::Wait(kCheckSeconds);
    }
}
