#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"
#include "texts/Game.h"

// What the game leaves on the device when the player goes: a notice for every pet out on a trip at
// its return, a nudge when none is out, five come-back reminders and the gem dog's day. The set is
// scheduled at every leaving (a pause, the quit dialog, a window closed by the desktop) and
// withdrawn at the return, which then shows the room of the earliest returned pet.
class NotificationController : public engine::Component {
public:
    static constexpr const char* LastTimeOnAppKey = "LastTimeOnApp";
    static constexpr std::array<int, 5> comebackTimerDays{1, 2, 5, 7, 14};
    static constexpr std::array<Game::rowIds, 5> comebackRandomMessage{
        Game::rowIds::Notifications_1, Game::rowIds::Notifications_2, Game::rowIds::Notifications_3,
        Game::rowIds::Notifications_4, Game::rowIds::Notifications_5};

    static inline engine::Ref<NotificationController> instance;

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // Withdraws everything, then schedules the whole set.
    void CreateNotifications();
    // The rooms whose pet is out by the trusted clock, earliest return first (the lower room on ties).
    static std::vector<int> GetDates();
    // One notice for each room of `dates`, the k-th naming the pets of the first k + 1 returns.
    void BackFromStealingExcursion(const std::vector<int>& dates);
    // Back in the game: shows the room of the earliest returned pet unless it is shown already.
    static void CheckKittyShuffleAndActions();

private:
    engine::Sequence AskPermission();
    // The name of the active pet of a room, as the player sees it.
    static std::string PetName(int room);

    // The set stands for the present leaving; a second reason to leave schedules nothing more.
    bool scheduledForThisExit = false;
};
