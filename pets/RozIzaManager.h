#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/store/DateTime.h"
#include "engine/time/Sequence.h"
#include "engine/util/Event.h"

class RozIzaNotification;
class RozIzaUI;
namespace engine {
class Label;
class SceneObject;
}  // namespace engine

// The daily gem dog's schedule: once a day (18:00 of the day after it was placed) it waits at the
// room's gem dog node with a reward; from the ninth trip on a bubble calls the player to it, and a
// check every 30 seconds starts a new day once the date has passed.
class RozIzaManager : public engine::Component {
public:
    static constexpr const char* SpawnDateKey = "ROZIZA_SPAWNDATE";
    static constexpr const char* CountKey = "ROZIZA_COUNT";
    static constexpr int BubbleTrips = 9;
    static constexpr float CheckInterval = 30;
    static constexpr int DueHour = 18;
    // The item spot whose pop-in places the gem dog too.
    static constexpr int PlacingItem = 49;
    static constexpr int PlacingRoom = 2;

    static inline engine::Ref<RozIzaManager> instance;

    engine::Ref<RozIzaNotification> Notification;
    engine::Ref<RozIzaUI> DogUI;
    std::string spawnKey = "ROZIZA_READYTOPLAY";
    engine::Ref<engine::SceneObject> RozIza;
    engine::Ref<engine::Label> TimeLeftLabel;
    // Game-clock second of the next periodic check.
    float LastCheck = 3;

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    // When the next gem dog is due; the minimum date when never set. Never later than 18:00 of
    // tomorrow: a later stored date is brought back to it.
    static engine::DateTime TriggerTime();
    static void SetTriggerTime(engine::DateTime value);
    // Hours (whole days dropped) and minutes to the due date, "5h 7m"; "0h 0m" once it has passed.
    static std::string TimeLeft();
    static bool CanTrigger();
    bool CanSpawn() const;
    void SetCanSpawn();
    static bool CanNotify();
    static int RozIzaCount();
    static int SpawnRoom();

    void OnRozIzaPlaced(int PlacedID);
    void SetRozIzaFutureData();
    void TriggerNotification();
    void CheckRozIzaTimes();
    void DrawRozIzaTimer();
    // Opens the reward window as soon as no returned pet waits with its loot.
    void FocusRozIza();
    // Closes every pop-up and opens the reward window.
    void OpenRewardWindow();

private:
    engine::Sequence CheckActionsBeforeOpen();

    engine::Connection roomLoaded;
    engine::Connection itemSpawned;
    engine::Connection windowShown;
    engine::Connection openWhenFree;
    engine::Connection openNow;
};
