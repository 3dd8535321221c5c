/*
 * Decides when and in which room a visiting animal is active, and makes or removes it. The type,
 * room, status and due date live in the saved preferences and date events, while the loaded
 * template and the spawned visitor live in the controller. A room change runs CheckAnimalEvent,
 * which updates the status from the due date and despawns a visitor that does not belong in the
 * loaded room.
 */
#include "pets/AnimalEventController.h"

#include <string>

#include "core/save/DateEvents.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/store/PrefStore.h"
#include "engine/store/TrustedClock.h"
#include "engine/util/Log.h"
#include "pets/AnimalEvent.h"
#include "pets/BoundedDate.h"
#include "rooms/LoadedRoom.h"
#include "rooms/RoomController.h"

namespace {

engine::DateTime Now() { return engine::TrustedTime().Now(); }

}  // namespace

void AnimalEventController::OnDestroy() {
    // Cleared only if it still points here, so another controller that has taken the place stays
    // registered.
    if (instance.Get() == this) instance.Reset();
}

eAnimalEvents AnimalEventController::CurrentEventType() {
    const int stored = engine::Prefs().GetInt(EventTypeKey, 0);
    // The stored number is matched against the known values before the cast, so an unknown one
    // never becomes an enum value.
    for (const engine::EnumName& name : EnumNames(eAnimalEvents{})) {
        if (name.value == stored) return static_cast<eAnimalEvents>(stored);
    }
    engine::Log::Warning("AnimalEventController: \"" + std::string(EventTypeKey) + "\" holds " + std::to_string(stored) +
                         ", which is no visitor; it reads RozIza");
    return eAnimalEvents::RozIza;
}

void AnimalEventController::SetCurrentEventType(eAnimalEvents type) {
    engine::Prefs().SetInt(EventTypeKey, static_cast<int>(type));
}

AnimalEvent* AnimalEventController::GetAnimalEvent(eAnimalEvents Type) {
    if (loadedTemplate) {
        // A loaded visitor is kept while its type equals the stored one; Type only chooses the
        // template when one has to be loaded.
        if (loadedType == CurrentEventType()) return SpawnedEvent.Get();
        if (AnimalEvent* old = SpawnedEvent.Get()) old->Destroy();
        loadedTemplate.reset();
        SpawnedEvent.Reset();
    }
    const std::string path = TemplateFolder + AnimalEventName(Type);
    auto source = engine::Resources::Load<engine::ObjectTemplate>(path);
    engine::SceneObject* root = source ? engine::Instantiate(source) : nullptr;
    AnimalEvent* visitor = root ? root->GetComponent<AnimalEvent>() : nullptr;
    if (!visitor) {
        // Removes an instance that lacks an AnimalEvent component. The members are still unset
        // here, so a later call tries again.
        if (root) engine::Destroy(root);
        engine::Log::Error("AnimalEventController: no visitor could be made from \"" + path + "\"");
        return nullptr;
    }
    loadedTemplate = std::move(source);
    loadedType = visitor->EventType;
    SpawnedEvent = visitor->self<AnimalEvent>();
    return visitor;
}

void AnimalEventController::ScheduleNextEvent() {
    DateEvents::UpdateDatePair(EventDateKey, Now() + engine::TimeSpan::FromHours(HoursAhead));
}

void AnimalEventController::SetStatus(bool CurrentStatus) { engine::Prefs().SetInt(EventStatusKey, CurrentStatus ? 1 : 0); }

bool AnimalEventController::GetStatus() { return engine::Prefs().GetInt(EventStatusKey, 0) == 1; }

void AnimalEventController::RandomizeRoom() { engine::Prefs().SetInt(EventRoomKey, RoomController::GetRandomUnlockedRoom()); }

void AnimalEventController::OnRoomChanged(RoomObject&) { CheckAnimalEvent(); }

void AnimalEventController::CheckAnimalEvent() {
    const engine::DateTime due =
        BoundedDate(EventDateKey, Now() + engine::TimeSpan::FromHours(HoursAhead), "AnimalEventController");
    // With no date set, a first visit is scheduled, a room drawn and the status turned off.
    if (due.IsMinValue()) {
        ScheduleNextEvent();
        RandomizeRoom();
        SetStatus(false);
    } else if (due < Now()) {
        SetStatus(true);
    }
    // EventRoom can draw and save a new room, so it is reached only while the status is on.
    if (GetStatus() && LoadedRoom::ID() == EventRoom()) return;  // the visitor stays
    DisableAnimal();
}

void AnimalEventController::DisableAnimal() {
    // Without this check GetAnimalEvent would load and spawn a visitor just to despawn it.
    if (!SpawnedEvent) return;
    if (AnimalEvent* visitor = GetAnimalEvent(CurrentEventType())) visitor->Despawn();
}

// Sets a new date and room but leaves the status alone.
void AnimalEventController::TriggerRandomize() {
    ScheduleNextEvent();
    RandomizeRoom();
}

int AnimalEventController::EventRoom() {
    const int room = engine::Prefs().GetInt(EventRoomKey, 0);
    if (RoomController::IsRoomUnlocked(room)) return room;
    engine::Log::Warning("AnimalEventController: the visitor's room " + std::to_string(room) +
                         " is not owned; another is drawn");
    // The new room is saved, so later calls read the same one for as long as it is unlocked.
    RandomizeRoom();
    return engine::Prefs().GetInt(EventRoomKey, 0);
}
