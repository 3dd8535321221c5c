/*
 * Checks the manager's static calls against a fake notification service and the save: cancelling,
 * scheduling under the player's switch, and finding the room whose pet returned first. The fixture
 * installs its own fake and keeps a pointer to it, so a test can fill it beforehand and read its
 * lists and call journal afterwards. Room dates are written through DateEvents under the keys of
 * CatTravelController, the same keys that NotificationRoom reads.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/save/DateEvents.h"
#include "engine/platform/FakeNotifications.h"
#include "engine/store/PrefStore.h"
#include "engine/util/Services.h"
#include "rooms/CatTravelController.h"
#include "services/notifications/NotificationMngr.h"
#include "support/Harness.h"

namespace {

class NotificationMngrTest : public ::testing::Test {
protected:
    NotificationMngrTest() { engine::Services::Install<engine::Notifications>(notifications); }

    engine::DateTime Now() { return h.trustedClock().Now(); }

    test::Harness h;
    std::shared_ptr<engine::FakeNotifications> notifications = std::make_shared<engine::FakeNotifications>();
};

TEST_F(NotificationMngrTest, CancellingTakesAwayTheShownNotificationsAndThenWithdrawsTheScheduledOnes) {
    notifications->Schedule({.text = "is back!", .fireAt = Now().AddSeconds(-1)});
    notifications->Schedule({.text = "New treasure awaits!", .fireAt = Now().AddSeconds(3600)});
    // The update shows the notification that was due a second ago and leaves the one due in an
    // hour scheduled, so cancelling has one of both kinds to remove.
    notifications->Update(Now());
    ASSERT_EQ(notifications->OnScreen().size(), 1u);

    NotificationMngr::CancelNotifications();

    EXPECT_TRUE(notifications->OnScreen().empty());
    EXPECT_TRUE(notifications->Scheduled().empty());
    // The last two journal entries show the order as well: shown notifications are cleared before
    // the scheduled ones are withdrawn.
    const std::vector<std::string> calls(notifications->Calls().end() - 2, notifications->Calls().end());
    EXPECT_EQ(calls, (std::vector<std::string>{"ClearShown", "CancelAll"}));
}

TEST_F(NotificationMngrTest, CancellingWithoutANotificationServiceWarns) {
    // Without a service the call must return normally and leave a warning in the log.
    engine::Services::Remove<engine::Notifications>();
    NotificationMngr::CancelNotifications();
    EXPECT_TRUE(h.log().Contains("NotificationMngr: no notification service is installed; there is nothing to cancel"));
}

TEST_F(NotificationMngrTest, NothingIsScheduledWhileThePlayerTurnedNotificationsOff) {
    struct Case {
        const char* what;
        std::function<void(engine::PrefStore&)> store;
        bool scheduled;
    };
    // The cases share one save and run in this order: "never set" has to come first, and "turned
    // on again" overwrites the 1 left by the case before it. A text "1" does not count as the
    // number 1, so notifications stay on.
    const std::vector<Case> cases{{"never set", [](auto&) {}, true},
                                  {"turned off", [](auto& s) { s.SetInt("NOTIFLOCK", 1); }, false},
                                  {"turned on again", [](auto& s) { s.SetInt("NOTIFLOCK", 0); }, true},
                                  {"a text of the wrong type", [](auto& s) { s.SetString("NOTIFLOCK", "1"); }, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.store(h.store());
        // Notifications from earlier cases stay in the list, so the growth is compared and not the
        // size: 1, 0, 1 and 1.
        const std::size_t before = notifications->Scheduled().size();
        NotificationMngr::CreateNotification(Now().AddSeconds(60), "is back!", 1);
        EXPECT_EQ(notifications->Scheduled().size() - before, c.scheduled ? 1u : 0u);
    }
}

// Return dates in seconds from now, by room; none = never sent.
struct RoomCase {
    const char* name;
    // The position in the list is the room number.
    std::vector<std::optional<double>> returns;
    int room;
};

class NotificationRoom : public NotificationMngrTest, public ::testing::WithParamInterface<RoomCase> {};

TEST_P(NotificationRoom, IsTheEarliestReturnedRoomTheLowerOnEqualDatesOrMinusOne) {
    const auto& returns = GetParam().returns;
    for (std::size_t room = 0; room < returns.size(); ++room) {
        // A room never sent keeps no date at all in the save, which is a different state from a
        // date in the past.
        if (!returns[room]) continue;
        DateEvents::UpdateDatePair(CatTravelController::ReturnDateKey(static_cast<int>(room)),
                                   Now().AddSeconds(*returns[room]));
    }
    // Taken after the dates are written, so a key that the lookup itself adds would show up as a
    // difference.
    const auto keys = h.store().Keys();

    EXPECT_EQ(NotificationMngr::NotificationRoom(), GetParam().room);
    EXPECT_EQ(h.store().Keys(), keys);  // it only reads
}

constexpr std::nullopt_t never = std::nullopt;

// With -10, -300 and -20 the pet of room 1 came back 300 seconds ago, before the others, so 1 is
// expected. In OutAndBack room 0 is still away for 120 seconds and is passed over, which leaves
// room 2. The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Trips, NotificationRoom,
    ::testing::Values(RoomCase{"NoTrip", {never, never, never}, -1},
                      RoomCase{"StillOut", {never, 30, never}, -1},
                      RoomCase{"BackThisVeryMoment", {never, never, 0}, 2},
                      RoomCase{"EarliestReturnWins", {-10, -300, -20}, 1},
                      RoomCase{"LowerRoomOnEqualDates", {never, -60, -60}, 1},
                      RoomCase{"OutAndBack", {120, never, -5}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// A collected trip stores the minimum date: that room's pet is home, not back with loot.
TEST_F(NotificationMngrTest, ACollectedTripDoesNotCount) {
    // The minimum date lies before any real return, so without an exception for it this room would
    // win as the earliest.
    DateEvents::UpdateDatePair(CatTravelController::ReturnDateKey(0), engine::DateTime::MinValue());
    EXPECT_EQ(NotificationMngr::NotificationRoom(), -1);
}

}  // namespace
