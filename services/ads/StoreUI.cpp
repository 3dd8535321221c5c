#include "services/ads/StoreUI.h"

#include "core/save/DateEvents.h"
#include "engine/store/PrefStore.h"
#include "engine/store/TimeSpan.h"
#include "engine/store/TrustedClock.h"

void StoreUI::SetMoreGamesDeal() {
    DateEvents::UpdateDatePair(MoreGamesDealTimeKey, engine::TrustedTime().Now() + engine::TimeSpan::FromHours(3));
    engine::Prefs().SetInt(MoreGamesBadgeKey, 1);
}
