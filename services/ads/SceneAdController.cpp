/*
 * Polls on the fixed step whether the angel may stand in the loaded room and switches its object
 * on or off. FixedUpdate waits for the time in lastTimeCheck, and CheckAngel moves that time on
 * and runs its conditions in turn, with the ad network asked last. Start hooks RoomUnloaded to the
 * room event, so the angel goes with its room without waiting for a check.
 */
#include "services/ads/SceneAdController.h"

#include "core/save/DateEvents.h"
#include "core/save/TutorialFlags.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/TimeSpan.h"
#include "engine/store/TrustedClock.h"
#include "engine/time/Time.h"
#include "engine/util/Log.h"
#include "rooms/CatTravelController.h"
#include "rooms/LoadedRoom.h"
#include "rooms/RoomController.h"
#include "services/ads/AnimalEvent_AdCat.h"
#include "services/ads/OrvoAds.h"

namespace {

// The angel's return. A date further ahead than its three hours was edited by hand: it counts as
// passed, with a warning.
bool AngelMayReturn(engine::DateTime now) {
    const engine::DateTime back = DateEvents::GetDate(AnimalEvent_AdCat::AdAngelKey);
    if (back > now + engine::TimeSpan::FromHours(AnimalEvent_AdCat::StayAwayHours)) {
        engine::Log::Warning("SceneAdController: \"ADANGEL\" lies further ahead than the angel ever stays away; it counts as passed");
        return true;
    }
    return back < now;
}

}  // namespace

void SceneAdController::Fields(engine::FieldBinder& f) { f("AdAngel", AdAngel); }

void SceneAdController::Start() {
    Listen(RoomController::OnRoomUnloaded, [this](int room) { RoomUnloaded(room); });
}

void SceneAdController::FixedUpdate() {
    if (engine::Time::time() >= lastTimeCheck) CheckAngel();
}

void SceneAdController::CheckAngel() {
    // Returns before the next check is set, so until the tutorial ends this test runs on every
    // fixed step.
    if (!TutorialFlags::TutorialFinished()) return;
    lastTimeCheck = engine::Time::time() + CheckEverySeconds;
    if (!AngelMayReturn(engine::TrustedTime().Now())) return;
    if (CatTravelController::TravelCount() < TripsBeforeAngel) return;
    if (!LoadedRoom::Get()) return;
    AnimalEvent_AdCat* angel = AdAngel.Get();
    if (!angel) return;
    // A failed condition above leaves the angel as it is; within a check only this line shows or
    // hides it.
    angel->object().SetActive(OrvoAds::instance && OrvoAds::instance->isAdReady());
}

void SceneAdController::RoomUnloaded(int) {
    if (AnimalEvent_AdCat* angel = AdAngel.Get(); angel && angel->object().activeInHierarchy()) {
        angel->object().SetActive(false);
    }
}
