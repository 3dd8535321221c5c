#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "pets/eAnimalEvents.h"

class AnimalEvent;
class RoomObject;
namespace engine {
class ObjectTemplate;
}

// Schedules visiting animals: one is due 4 hours after it was scheduled, in a random owned room.
// Nothing in the game starts it; a scene that wants visitors calls OnRoomChanged.
class AnimalEventController : public engine::Component {
public:
    static constexpr const char* EventDateKey = "ANIMALEVENT_DATE";
    static constexpr const char* EventTypeKey = "ANIMALEVENT_TYPE";
    static constexpr const char* EventStatusKey = "ANIMALEVENT_STATUS";
    static constexpr const char* EventRoomKey = "ANIMALEVENT_TYPE_ROOM";
    static constexpr const char* TemplateFolder = "AnimalEvents/AnimalEvent_";
    static constexpr double HoursAhead = 4;

    static inline engine::Ref<AnimalEventController> instance;

    void Awake() override { instance = self<AnimalEventController>(); }
    void OnDestroy() override;

    // A stored type outside the known ones reads as the gem dog.
    static eAnimalEvents CurrentEventType();
    static void SetCurrentEventType(eAnimalEvents type);
    // The visitor, made from its template the first time; none, with an error line, when the
    // template is missing or holds no visitor.
    AnimalEvent* GetAnimalEvent(eAnimalEvents Type);
    AnimalEvent* GetCurrentAnimal() { return GetAnimalEvent(CurrentEventType()); }
    void ScheduleNextEvent();
    static void SetStatus(bool CurrentStatus);
    static bool GetStatus();
    void RandomizeRoom();
    static void RandomizeCurrentEvent() { SetCurrentEventType(eAnimalEvents::RozIza); }
    void OnRoomChanged(RoomObject& room);
    void CheckAnimalEvent();
    void DisableAnimal();
    void TriggerRandomize();
    void EnableAnimal() {}
    void CallAnimalUse(eAnimalEvents) {}

private:
    // The event room as stored; a room the player does not own is drawn again, with a warning.
    int EventRoom();

    std::shared_ptr<engine::ObjectTemplate> loadedTemplate;
    eAnimalEvents loadedType = eAnimalEvents::RozIza;
    engine::Ref<AnimalEvent> SpawnedEvent;
};
