/*
 * Decides after a trip whether to open the rating prompt and puts it off on request; AskLater
 * stores the date that AskAfterTrip then checks.
 */
#include "services/rating/RateMe.h"

#include "core/popups/PopUpManager.h"
#include "core/save/DateEvents.h"
#include "engine/store/DeviceClock.h"
#include "engine/store/PrefStore.h"
#include "engine/store/TimeSpan.h"
#include "rooms/CatTravelController.h"

namespace {

constexpr int kItemTripsBeforeAsking = 13;
constexpr int kGoldTripsBeforeAsking = 26;

}  // namespace

void RateMe::AskAfterTrip(eTheftTypes kind) {
    // A count equal to the threshold is enough: 13 trips for a GenericItem, 26 for every other
    // kind.
    const int threshold = kind == eTheftTypes::GenericItem ? kItemTripsBeforeAsking : kGoldTripsBeforeAsking;
    if (engine::Prefs().GetInt("Rated") == 1 || CatTravelController::TravelCount() < threshold) return;
    const engine::DateTime next = DateEvents::GetDate(NextRateMomentKey);
    // A minimum date holds nothing back. Put off on the 10th at noon, the prompt stays away until
    // just after noon on the 12th.
    if (!next.IsMinValue() && next >= engine::DeviceTime().Now()) return;
    if (PopUpManager* popUps = PopUpManager::instance.Get()) popUps->OpenRateMe();
}

void RateMe::AskLater() {
    DateEvents::UpdateDatePair(NextRateMomentKey, engine::DeviceTime().Now() + engine::TimeSpan::FromDays(2));
    if (PopUpManager::instance) PopUpManager::instance->CloseRateMe();
}
