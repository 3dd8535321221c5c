/*
 * Schedules the device notices when the player leaves and withdraws them on return. A pause or a
 * quit leads to CreateNotifications, which clears the old set, asks GetDates for the pets still
 * out and has BackFromStealingExcursion write a notice for each, then adds the reminders. Coming
 * back cancels the set and hands over to CheckKittyShuffleAndActions, which may change the room.
 * Trips are judged by the trusted clock, while reminders count from the device clock.
 * scheduledForThisExit keeps a quit that follows a pause from building the set again.
 */
#include "services/notifications/NotificationController.h"

#include "core/localisation/DeviceLanguage.h"
#include "core/localisation/LanguageWizard.h"
#include "core/popups/PopUpManager.h"
#include "core/save/DateEvents.h"
#include "core/save/StoredInt.h"
#include "core/save/TutorialFlags.h"
#include "engine/platform/Notifications.h"
#include "engine/store/DeviceClock.h"
#include "engine/store/TimeSpan.h"
#include "engine/store/TrustedClock.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "engine/util/Services.h"
#include "pets/RozIzaManager.h"
#include "rooms/CatTravelController.h"
#include "rooms/Doggo.h"
#include "rooms/GameHud.h"
#include "rooms/LoadedRoom.h"
#include "rooms/RoomController.h"
#include "services/notifications/NotificationMngr.h"

namespace {

constexpr double kForgotToSendSeconds = 15;
// In a hundred notices of a return, how many show a random line rather than the pets' names.
constexpr int kRandomLineChances = 51;

engine::DateTime DeviceNow() { return engine::DeviceTime().Now(); }

engine::DateTime ReturnDate(int room) { return DateEvents::GetDate(CatTravelController::ReturnDateKey(room)); }

}  // namespace

void NotificationController::Awake() { instance = self<NotificationController>(); }

void NotificationController::Start() {
    // Before the tutorial is over the player is not asked for permission; the question waits for a
    // later start.
    if (TutorialFlags::TutorialFinished()) StartSequence(AskPermission());
}

engine::Sequence NotificationController::AskPermission() {
    if (auto* notifications = engine::Services::Get<engine::Notifications>()) notifications->RequestPermission();
    co_await engine::NextFrame();
}

void NotificationController::OnDestroy() {
    // Clears the shared reference only if it still points here, so a newer controller that has
    // taken over keeps it.
    if (instance.Get() == this) instance.Reset();
}

void NotificationController::OnApplicationPause(bool paused) {
    if (paused) {
        if (PopUpManager* popUps = PopUpManager::instance.Get()) popUps->CloseAll(1);
        CreateNotifications();
        return;
    }
    // Lowered on return, or a later quit without a pause would schedule nothing.
    scheduledForThisExit = false;
    NotificationMngr::CancelNotifications();
    CheckKittyShuffleAndActions();
}

void NotificationController::OnApplicationQuit() {
    if (!scheduledForThisExit) CreateNotifications();
}

void NotificationController::CreateNotifications() {
    scheduledForThisExit = true;
    NotificationMngr::CancelNotifications();
    const std::vector<int> dates = GetDates();
    for (int room : dates) engine::Log::Info("Dates: " + std::to_string(room));
    if (dates.empty()) {
        NotificationMngr::CreateNotification(DeviceNow() + engine::TimeSpan::FromSeconds(kForgotToSendSeconds),
                                             LanguageWizard::GetGameText(Game::rowIds::Notifications_ForgotToSendDog), 1);
    }
    BackFromStealingExcursion(dates);
    for (std::size_t i = 0; i < comebackTimerDays.size(); ++i) {
        // With two pets out these get the numbers 3 to 7, after the pets' own 1 and 2. The empty
        // message makes CreateNotification pick a come-back line.
        NotificationMngr::CreateNotification(DeviceNow() + engine::TimeSpan::FromDays(comebackTimerDays[i]), "",
                                             static_cast<int>(dates.size() + i + 1));
    }
    NotificationMngr::CreateNotification(RozIzaManager::TriggerTime(),
                                         LanguageWizard::GetGameText(Game::rowIds::Notifications_RozIza), 1);
    DateEvents::UpdateDatePair(LastTimeOnAppKey, DeviceNow());
}

// Sorts by insertion as it walks the rooms. If rooms 0, 1 and 2 return in 5, 2 and 5 hours, the
// list grows from 0 to 1, 0 and then to 1, 0, 2.
std::vector<int> NotificationController::GetDates() {
    const engine::DateTime now = engine::TrustedTime().Now();
    std::vector<int> dates;
    for (int room = 0; room < RoomController::TotalRooms; ++room) {
        const engine::DateTime back = ReturnDate(room);
        // Drops pets already back, and rooms with no trip, whose date is the minimum.
        if (!(back > now)) continue;
        // Before the first room that comes back strictly later: equal dates keep the room order.
        auto later = dates.begin();
        while (later != dates.end() && !(ReturnDate(*later) > back)) ++later;
        dates.insert(later, room);
    }
    engine::Log::Info("length" + std::to_string(dates.size()));
    return dates;
}

std::string NotificationController::PetName(int room) {
    const int pet = StoredInt("NotificationController", Doggo::ActiveDogKey(room), 0,
                              [](int id) { return id >= 0 && id <= Doggo::MaxDogID; });
    return LanguageWizard::GetDogName(pet, room);
}

void NotificationController::BackFromStealingExcursion(const std::vector<int>& dates) {
    const std::string prefix = LanguageWizard::currentLanguage() == DeviceLanguage::Spanish ? "¡" : "";
    const std::string conjunction = " " + LanguageWizard::GetGameText(Game::rowIds::General_And) + " ";
    std::vector<std::string> pets;
    for (int room : dates) pets.push_back(PetName(room));
    for (std::size_t k = 0; k < dates.size(); ++k) {
        std::string names = prefix + pets[0];
        // For pets A, B and C the three notices begin "A", "A and B" and "A, B and C": a comma
        // before the middle names, the conjunction before the last. The dates must come earliest
        // first, or a notice would name a pet that is not back yet.
        for (std::size_t j = 1; j <= k; ++j) names += (j < k ? ", " : conjunction) + pets[j];
        const std::string ending =
            " " + LanguageWizard::GetGameText(k == 0 ? Game::rowIds::Notifications_cats_singular
                                                     : Game::rowIds::Notifications_cats_plural);
        const std::string randomLine = LanguageWizard::GetGameText(
            comebackRandomMessage[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(comebackRandomMessage.size())))]);
        const engine::DateTime fireAt = ReturnDate(dates[k]);
        // Range leaves out its upper end, so 0 to 50 gives the random line and 51 to 99 the names,
        // 49 times in a hundred.
        const bool namesThePets = engine::Random::Range(0, 100) >= kRandomLineChances;
        NotificationMngr::CreateNotification(fireAt, namesThePets ? names + ending : randomLine, static_cast<int>(k + 1));
        engine::Log::Info(DateEvents::DateToString(fireAt) + " ___ " + names + ending);
    }
}

void NotificationController::CheckKittyShuffleAndActions() {
    const int room = NotificationMngr::NotificationRoom();
    // No pet back gives -1, and the room already open needs no load.
    if (room < 0 || room == LoadedRoom::ID()) return;
    if (GameHud* canvas = GameHud::instance.Get()) {
        canvas->CallCanvasLoadRoom(room, {});
    } else {
        engine::Log::Warning("NotificationController: no main canvas to show room " + std::to_string(room));
    }
}
