#include <gtest/gtest.h>

#include "core/save/DateEvents.h"
#include "engine/store/PrefStore.h"
#include "engine/store/TimeSpan.h"
#include "rooms/Doggo.h"
#include "services/ads/StoreUI.h"
#include "support/Harness.h"

namespace {

TEST(MoreGamesDeal, RunsThreeHoursFromTheLatestCallAndRaisesTheBadge) {
    test::Harness h;
    h.deviceClock().Set(h.trustedClock().Now() + engine::TimeSpan::FromDays(30));  // a device clock set forward
    StoreUI::SetMoreGamesDeal();
    EXPECT_EQ(DateEvents::GetDate(StoreUI::MoreGamesDealTimeKey), h.trustedClock().Now() + engine::TimeSpan::FromHours(3));
    EXPECT_EQ(h.store().GetInt(StoreUI::MoreGamesBadgeKey), 1);

    h.store().SetInt(StoreUI::MoreGamesBadgeKey, 0);  // the carousel was opened
    h.Advance(600);
    StoreUI::SetMoreGamesDeal();
    EXPECT_EQ(DateEvents::GetDate(StoreUI::MoreGamesDealTimeKey), h.trustedClock().Now() + engine::TimeSpan::FromHours(3));
    EXPECT_EQ(h.store().GetInt(StoreUI::MoreGamesBadgeKey), 1);
}

TEST(MoreGamesDeal, IsWhatThePetsSendAtA25thTripStarts) {
    test::Harness h;
    Doggo::onMoreGamesDeal();
    EXPECT_EQ(DateEvents::GetDate(StoreUI::MoreGamesDealTimeKey), h.trustedClock().Now() + engine::TimeSpan::FromHours(3));
}

}  // namespace
