#include "services/rating/RateMe.h"

#include "core/popups/PopUpManager.h"
#include "core/save/DateEvents.h"
#include "engine/store/DeviceClock.h"
#include "engine/store/TimeSpan.h"

void RateMe::AskLater() {
    DateEvents::UpdateDatePair(NextRateMomentKey, engine::DeviceTime().Now() + engine::TimeSpan::FromDays(2));
    if (PopUpManager::instance) PopUpManager::instance->CloseRateMe();
}
