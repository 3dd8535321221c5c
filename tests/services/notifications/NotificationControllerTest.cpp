/*
 * Checks which notifications are scheduled when the player leaves, and that coming back withdraws
 * them. Out writes a room's return date to the save, the controller builds its set by a direct
 * call or through a pause or quit of the world, and the tests look up the result in the fake
 * service, mostly by firing time. Two clocks are in play: pet returns and the gem dog follow the
 * trusted clock, while the nudge, the come-backs and the leaving stamp follow the device clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/localisation/LanguageWizard.h"
#include "core/save/DateEvents.h"
#include "engine/platform/FakeNotifications.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/store/PrefStore.h"
#include "engine/store/TimeSpan.h"
#include "engine/util/Random.h"
#include "pets/RozIzaManager.h"
#include "rooms/CatTravelController.h"
#include "services/notifications/NotificationController.h"
#include "services/notifications/NotificationMngr.h"
#include "support/Harness.h"

namespace {

class Notices : public ::testing::Test {
protected:
    Notices() { controller = h.Create("Notifications")->AddComponent<NotificationController>(); }
    engine::DateTime Now() { return h.trustedClock().Now(); }
    // Stores a return date relative to the trusted clock; 0 seconds means the pet is back already.
    void Out(int room, double seconds) {
        DateEvents::UpdateDatePair(CatTravelController::ReturnDateKey(room), Now().AddSeconds(seconds));
    }
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const auto& n : h.notifications().Scheduled()) texts.push_back(n.text);
        return texts;
    }
    // The time must match exactly. If several notifications fire at the same moment, the first in
    // the list is returned, and nullptr means that none does.
    const engine::LocalNotification* At(engine::DateTime when) {
        for (const auto& n : h.notifications().Scheduled()) {
            if (n.fireAt == when) return &n;
        }
        return nullptr;
    }
    // Uses pet 0 of the room, which is the pet the notices name while no other valid one is stored
    // as active.
    static std::string Name(int room) { return LanguageWizard::GetDogName(0, room); }

    test::Harness h;
    NotificationController* controller = nullptr;
};

TEST_F(Notices, RoomsOutReturnEarliestFirstWithTiesInRoomOrderAndNowCountsAsBack) {
    Out(2, 60);
    Out(0, 120);
    Out(1, 600);
    EXPECT_EQ(NotificationController::GetDates(), (std::vector<int>{2, 0, 1}));
    Out(1, 120);
    EXPECT_EQ(NotificationController::GetDates(), (std::vector<int>{2, 0, 1})) << "a tie keeps the room order";
    // Room 0 now leaves the list of rooms still out and becomes the room that NotificationRoom
    // reports, so a date equal to now falls on exactly one side.
    Out(0, 0);
    EXPECT_EQ(NotificationController::GetDates(), (std::vector<int>{2, 1}));
    EXPECT_EQ(NotificationMngr::NotificationRoom(), 0);
}

TEST_F(Notices, EachReturnNamesThePetsBackSoFarOrGivesARandomLine) {
    Out(2, 60);
    Out(0, 120);
    Out(1, 180);
    h.store().SetInt("ActiveDogAtRoom_1", 99);  // outside the roster: pet 0
    // Six numbers serve three returns. The pair 0, 99 leads to the text with names, the pair 4, 50
    // below to the line Notifications_5, so a change in how many numbers the controller draws, or
    // in which order, can upset these expectations.
    engine::Random::Script({0, 99, 0, 99, 0, 99});
    controller->CreateNotifications();
    const std::string b = " " + LanguageWizard::GetGameText(Game::rowIds::Notifications_cats_plural);
    // The names pile up in order of return: one name with the singular text, then "A and B", then
    // "A, B and C" with the plural text.
    EXPECT_EQ(At(Now().AddSeconds(60))->text, Name(2) + " " + LanguageWizard::GetGameText(Game::rowIds::Notifications_cats_singular));
    EXPECT_EQ(At(Now().AddSeconds(120))->text, Name(2) + " and " + Name(0) + b);
    EXPECT_EQ(At(Now().AddSeconds(180))->text, Name(2) + ", " + Name(0) + " and " + Name(1) + b);
    EXPECT_TRUE(h.log().ContainsPart("\"ActiveDogAtRoom_1\" holds 99"));

    engine::Random::Script({4, 50});
    // The return dates are unchanged, so a notification left over from the first call would sit at
    // the same 60 seconds and could be found instead of the new one.
    controller->CreateNotifications();
    EXPECT_EQ(At(Now().AddSeconds(60))->text, LanguageWizard::GetGameText(Game::rowIds::Notifications_5));
    for (const auto& n : h.notifications().Scheduled()) {
        EXPECT_EQ(n.sound, "Double_Bark.mp3");
        EXPECT_EQ(n.title, "Mirthhoofs");
    }
}

TEST_F(Notices, WithNoPetOutTheNudgeTheFiveComeBacksAndTheGemDogAreScheduled) {
    RozIzaManager::SetTriggerTime(Now() + engine::TimeSpan::FromHours(20));
    controller->CreateNotifications();
    const engine::DateTime device = h.deviceClock().Now();
    // Seven is the nudge, five come-backs and the gem dog.
    ASSERT_EQ(h.notifications().Scheduled().size(), 7u);
    EXPECT_EQ(At(device.AddSeconds(15))->text, LanguageWizard::GetGameText(Game::rowIds::Notifications_ForgotToSendDog));
    for (int days : {1, 2, 5, 7, 14}) EXPECT_NE(At(device + engine::TimeSpan::FromDays(days)), nullptr) << days;
    EXPECT_EQ(At(Now() + engine::TimeSpan::FromHours(20))->text, LanguageWizard::GetGameText(Game::rowIds::Notifications_RozIza));
    EXPECT_EQ(DateEvents::GetDate(NotificationController::LastTimeOnAppKey), device);
}

TEST_F(Notices, TurnedOffNothingIsScheduledButTheLeavingIsStillStamped) {
    h.store().SetInt("NOTIFLOCK", 1);
    Out(0, 60);
    controller->CreateNotifications();
    EXPECT_TRUE(h.notifications().Scheduled().empty());
    EXPECT_EQ(DateEvents::GetDate(NotificationController::LastTimeOnAppKey), h.deviceClock().Now());
    // 3 is neither of the two known values, so it is logged and read as 0, which leaves
    // notifications on.
    h.store().SetInt("NOTIFLOCK", 3);
    controller->CreateNotifications();
    EXPECT_FALSE(h.notifications().Scheduled().empty());
    EXPECT_TRUE(h.log().Contains("NotificationMngr: \"NOTIFLOCK\" holds 3; it reads 0"));
}

TEST_F(Notices, APauseSchedulesAndAResumeWithdraws) {
    Out(0, 60);
    h.world().Pause(true);
    // One return and five come-backs; the nudge is absent because a pet is out.
    EXPECT_EQ(h.notifications().Scheduled().size(), 1u + 5u);
    h.world().Pause(false);
    EXPECT_TRUE(h.notifications().Scheduled().empty());
}

TEST_F(Notices, LeavingByTheQuitDialogAndThenTheWindowSchedulesTheSetOnce) {
    controller->CreateNotifications();  // the quit dialog's yes
    h.world().Quit();                   // then the window goes
    int schedules = 0;
    // Counts the calls and not the final list, because withdrawing the set and scheduling it again
    // would also leave six entries. Twelve calls would mean the quit repeated the work.
    for (const auto& call : h.notifications().Calls()) schedules += call == "Schedule";
    EXPECT_EQ(schedules, 6);
}

TEST_F(Notices, AWindowClosedByTheDesktopSchedulesTheSet) {
    h.world().Quit();
    // No pet is out here, so the six are the nudge and the five come-backs.
    EXPECT_EQ(h.notifications().Scheduled().size(), 6u);
}

}  // namespace
