/*
 * Decides when the rate-me prompt opens and keeps the player's answer. RateNow and NoRate set the
 * same stored flag, which ends the asking; AskLater stores a date instead, and AskAfterTrip holds
 * that against the device clock. All three answers close the prompt through PopUpManager.
 */
#include "services/promotion/RateMe.h"

#include "core/popups/PopUpManager.h"
#include "core/save/DateEvents.h"
#include "engine/platform/Browser.h"
#include "engine/platform/DeviceQueries.h"
#include "engine/platform/Settings.h"
#include "engine/store/DeviceClock.h"
#include "engine/store/PrefStore.h"
#include "engine/store/TimeSpan.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"
#include "rooms/CatTravelController.h"

namespace {

constexpr int kItemTripsBeforeAsking = 13;
constexpr int kGoldTripsBeforeAsking = 26;

void ClosePrompt() {
    if (PopUpManager::instance) PopUpManager::instance->CloseRateMe();
}

std::string StorePage() {
    const auto* settings = engine::Services::Get<engine::Settings>();
    if (!settings) return "";
    return engine::DeviceQueries::Platform() == engine::RuntimePlatform::Android ? settings->storePageAndroid
                                                                                  : settings->storePageIos;
}

}  // namespace

void RateMe::AskAfterTrip(eTheftTypes kind) {
    // Any kind but GenericItem takes the higher threshold: at 20 trips an item trip can open the
    // prompt, while the others wait for 26.
    const int threshold = kind == eTheftTypes::GenericItem ? kItemTripsBeforeAsking : kGoldTripsBeforeAsking;
    if (engine::Prefs().GetInt(RatedKey) == 1 || CatTravelController::TravelCount() < threshold) return;
    const engine::DateTime next = DateEvents::GetDate(NextRateMomentKey);
    // The minimum date stands for never put off, so it must not count as a moment to wait for.
    if (!next.IsMinValue() && next >= engine::DeviceTime().Now()) return;
    if (PopUpManager* popUps = PopUpManager::instance.Get()) popUps->OpenRateMe();
}

void RateMe::RateNow() {
    // Stored before the page is looked up, so the answer holds even when no page or browser is
    // there.
    engine::Prefs().SetInt(RatedKey, 1);
    const std::string page = StorePage();
    if (page.empty()) {
        engine::Log::Warning("RateMe: no store page is set; the rating is kept and nothing opens.");
    } else if (auto* browser = engine::Services::Get<engine::Browser>()) {
        browser->Open(page);
    }
    ClosePrompt();
}

void RateMe::NoRate() {
    engine::Prefs().SetInt(RatedKey, 1);
    ClosePrompt();
}

void RateMe::AskLater() {
    DateEvents::UpdateDatePair(NextRateMomentKey, engine::DeviceTime().Now() + engine::TimeSpan::FromDays(2));
    ClosePrompt();
}
