/*
 * Runs the gem dog's daily reward: it places the figure, keeps the next due time in the store and
 * raises the bubble. Placement events and the timed check in FixedUpdate both lead to
 * SetRozIzaFutureData, which counts the reward, sets the notified flag and moves the due time to
 * tomorrow. TriggerNotification then shows the bubble if the flag stands and enough trips were
 * made. The reward window opens through OpenRewardWindow, at once or after the wait that
 * FocusRozIza starts.
 */
#include "pets/RozIzaManager.h"

#include <string>

#include "core/localisation/ExtensionMethods.h"
#include "core/localisation/LanguageWizard.h"
#include "core/popups/PopUpManager.h"
#include "core/save/DateEvents.h"
#include "core/save/OrvoSave.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PrefStore.h"
#include "engine/store/TrustedClock.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/util/Log.h"
#include "pets/BoundedDate.h"
#include "pets/RozIzaNotification.h"
#include "pets/RozIzaUI.h"
#include "rooms/CatTravelController.h"
#include "rooms/ItemNode.h"
#include "rooms/LoadedRoom.h"
#include "rooms/RoomController.h"
#include "rooms/RoomObject.h"

namespace {

int Trips() { return OrvoSave::GetInt(OrvoSaveNames::IntKeys::TravelTimes); }

engine::DateTime Now() { return engine::TrustedTime().Now(); }

}  // namespace

void RozIzaManager::Fields(engine::FieldBinder& f) {
    f("Notification", Notification);
    f("DogUI", DogUI);
    f("spawnKey", spawnKey);
    f("RozIza", RozIza);
    f("TimeLeftLabel", TimeLeftLabel);
    f("LastCheck", LastCheck);
}

void RozIzaManager::Awake() {
    instance = self<RozIzaManager>();
    roomLoaded = RoomController::OnRoomLoaded.Connect([this](RoomObject&) { OnRozIzaPlaced(0); });
    itemSpawned = ItemNode::OnItemSpawned.Connect([this](ItemNode* spot) {
        if (spot && spot->LocalID == PlacingItem && LoadedRoom::ID() == PlacingRoom) OnRozIzaPlaced(PlacingItem);
    });
    windowShown = RozIzaUI::Shown.Connect([this] { DrawRozIzaTimer(); });
    openWhenFree = RozIzaNotification::OpenWhenFree.Connect([this] { FocusRozIza(); });
    openNow = RozIzaNotification::OpenNow.Connect([this] { OpenRewardWindow(); });
    SetCanSpawn();
}

void RozIzaManager::OnDestroy() {
    // Another manager may have taken over `instance` by now, and its entry must stay.
    if (instance.Get() == this) instance.Reset();
}

void RozIzaManager::FixedUpdate() {
    if (Trips() < BubbleTrips) return;
    // LastCheck holds the time of the next check, not of the last: with an interval of 5, a check
    // at 20 sets it to 25.
    if (engine::Time::time() <= LastCheck) return;
    LastCheck = engine::Time::time() + CheckInterval;
    CheckRozIzaTimes();
}

engine::DateTime RozIzaManager::TriggerTime() {
    return BoundedDate(SpawnDateKey, Now().LocalTomorrowAt(DueHour), "RozIzaManager");
}

void RozIzaManager::SetTriggerTime(engine::DateTime value) { DateEvents::UpdateDatePair(SpawnDateKey, value); }

std::string RozIzaManager::TimeLeft() {
    const engine::TimeSpan left = TriggerTime() - Now();
    if (left.TotalMicroseconds() <= 0) return "0h 0m";
    // The next reward can be more than a day away (tomorrow's hour, seen just after midnight):
    // whole days count in the hours.
    return std::to_string(left.Days() * 24 + left.Hours()) + "h " + std::to_string(left.Minutes()) + "m";
}

bool RozIzaManager::CanTrigger() { return TriggerTime() < Now(); }

bool RozIzaManager::CanSpawn() const { return engine::Prefs().HasKey(spawnKey); }

void RozIzaManager::SetCanSpawn() { engine::Prefs().SetInt(spawnKey, 1); }

bool RozIzaManager::CanNotify() { return engine::Prefs().HasKey(RozIzaNotification::NotifiedKey); }

int RozIzaManager::RozIzaCount() { return engine::Prefs().GetInt(CountKey, 0); }

int RozIzaManager::SpawnRoom() { return LoadedRoom::ID(); }

void RozIzaManager::OnRozIzaPlaced(int) {
    if (RozIzaUI::RewardUsed()) return;
    SetCanSpawn();
    // Done before the room is looked at, so the count and the due time move on even when the dog
    // stays hidden. It also sets the flag that TriggerNotification tests below.
    SetRozIzaFutureData();
    RoomObject* room = LoadedRoom::Get().Get();
    if (!room || !room->RozIzaNode) {
        engine::Log::Warning("RozIzaManager: room " + std::to_string(LoadedRoom::ID()) +
                             " has no RozIzaNode; the gem dog stays hidden");
        engine::SetShown(RozIza, false);
    } else if (RozIza) {
        RozIza->transform().SetPosition(room->RozIzaNode->transform().position());
        RozIza->SetActive(true);
    }
    RozIzaUI::ResetSales();
    TriggerNotification();
}

void RozIzaManager::SetRozIzaFutureData() {
    const engine::DateTime tomorrow = Now().LocalTomorrowAt(DueHour);
    engine::Prefs().SetInt(CountKey, RozIzaCount() + 1);
    engine::Prefs().SetInt(RozIzaNotification::NotifiedKey, 1);
    SetTriggerTime(tomorrow);
}

void RozIzaManager::TriggerNotification() {
    // Tested here as well, because OnRozIzaPlaced comes this way without passing the check in
    // FixedUpdate.
    if (Trips() < BubbleTrips) return;
    // A bubble already on screen is left alone, so repeated checks do not call its OnTap again.
    if (!Notification || Notification->object().activeInHierarchy()) return;
    if (!CanNotify()) return;
    Notification->object().SetActive(true);
    Notification->OnTap();
}

void RozIzaManager::CheckRozIzaTimes() {
    if (CanTrigger()) {
        // Moves the due time past now, so the following checks find nothing due. After three days
        // away one reward is counted, not three.
        SetRozIzaFutureData();
        RozIzaUI::ResetSales();
    }
    // Runs on checks with nothing due too, so a hidden bubble comes back while its flag stands.
    if (CanSpawn()) TriggerNotification();
    if (TimeLeftLabel && TimeLeftLabel->object().activeInHierarchy()) DrawRozIzaTimer();
}

void RozIzaManager::DrawRozIzaTimer() {
    if (!TimeLeftLabel) return;
    ExtensionMethods::UpdateText(*TimeLeftLabel, LanguageWizard::GetGameText("UI_RozIza_Time") + " " + TimeLeft(), 0);
}

void RozIzaManager::FocusRozIza() { StartSequence(CheckActionsBeforeOpen()); }

void RozIzaManager::OpenRewardWindow() {
    PopUpManager* popUps = PopUpManager::instance.Get();
    if (!popUps || !DogUI) {
        engine::Log::Warning("RozIzaManager: no pop-ups or no reward window to open");
        return;
    }
    popUps->CloseAllAndOpen(&DogUI->object());
}

engine::Sequence RozIzaManager::CheckActionsBeforeOpen() {
    while (true) {
        // Waits before the first test, so the window does not open within the call itself. If
        // CatIsBack is true at two tests and false at the third, it opens after three waits.
        co_await engine::Wait(1);
        if (!CatTravelController::CatIsBack()) {
            OpenRewardWindow();
            co_return;
        }
    }
}
