// Visiting animals: the scheduler stands idle in the game scene, dates and places an event when
// asked, and makes its visitor from a template.
#include "GameWithVisitors.h"
#include "core/save/DateEvents.h"
#include "engine/store/PrefStore.h"
#include "engine/store/TimeSpan.h"
#include "pets/AnimalEvent.h"
#include "pets/AnimalEventController.h"
#include "pets/AnimalEventNode.h"
#include "rooms/LoadedRoom.h"
#include "rooms/RoomObject.h"

namespace {

// Starts the game for each test and gives short access to the scheduler and its due date. SetUp
// asserts that the scheduler exists because controller() dereferences the instance unchecked; a
// fatal failure there keeps the test body from running.
class AnimalEvents : public GameWithVisitors {
protected:
    void SetUp() override {
        Start(3);
        ASSERT_TRUE(AnimalEventController::instance);
    }
    AnimalEventController& controller() { return *AnimalEventController::instance; }
    engine::DateTime Due() { return DateEvents::GetDate(AnimalEventController::EventDateKey); }
    // Only lines at Error level count, so the same text logged as a warning does not satisfy a
    // test.
    bool Errored(const std::string& part) const {
        for (const auto& line : game.log().Lines()) {
            if (line.level == engine::LogLevel::Error && line.text.find(part) != std::string::npos) return true;
        }
        return false;
    }
};

TEST_F(AnimalEvents, TheSchedulerStandsIdleInTheGame) {
    LoadRoom(0);
    // A date that was never stored reads as the minimum value, so this shows that loading a room
    // schedules nothing by itself.
    EXPECT_TRUE(Due().IsMinValue());
    EXPECT_FALSE(game.store().HasKey(AnimalEventController::EventStatusKey));
    EXPECT_EQ(game.world().scenes().ActiveScene()->Find("AnimalEvent_RozIza(Clone)"), nullptr);
}

TEST_F(AnimalEvents, TheFirstCheckSchedulesFourHoursAheadInAnOwnedRoomAndHidesNothing) {
    controller().CheckAnimalEvent();
    // The comparison is exact, so the game clock must not advance between the check and this line.
    EXPECT_EQ(Due(), Now() + engine::TimeSpan::FromHours(4));
    EXPECT_FALSE(AnimalEventController::GetStatus());
    EXPECT_TRUE(RoomController::IsRoomUnlocked(game.store().GetInt(AnimalEventController::EventRoomKey)));
    // Having no stored keys is the normal state of a new game, so the first check must not report
    // it as damage.
    for (const auto& line : game.log().Lines()) EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;
}

TEST_F(AnimalEvents, ADueVisitorStaysInItsRoomAndGoesElsewhere) {
    AnimalEvent* visitor = controller().GetCurrentAnimal();
    ASSERT_NE(visitor, nullptr);
    RoomObject* room = LoadedRoom::Get().Get();
    ASSERT_TRUE(room);
    auto* node = room->object().GetComponentInChildren<AnimalEventNode>(true);
    ASSERT_NE(node, nullptr) << "every room has its visitor's marker";
    visitor->Spawn(*node);
    EXPECT_EQ(visitor->object().transform().position(), node->object().transform().position());

    // One second in the past makes the event due, so the next check switches the status on instead
    // of setting a new date. The event room is stored beforehand so that the visitor counts as
    // being at home in room 0.
    DateEvents::UpdateDatePair(AnimalEventController::EventDateKey, Now().AddSeconds(-1));
    game.store().SetInt(AnimalEventController::EventRoomKey, 0);
    controller().CheckAnimalEvent();
    EXPECT_TRUE(AnimalEventController::GetStatus());
    EXPECT_TRUE(visitor->object().activeSelf()) << "in the event room";

    RoomController::UnlockRoom(1);
    LoadRoom(1);
    controller().CheckAnimalEvent();
    EXPECT_FALSE(visitor->object().activeSelf()) << "in another room";
    // The same pointer comes back after the room change: the visitor was switched off, not
    // destroyed and made again.
    EXPECT_EQ(controller().GetCurrentAnimal(), visitor) << "made once";
}

TEST_F(AnimalEvents, AMissingTemplateGivesNoVisitorAndAnErrorLine) {
    // The cast gives a type that has no template. The number becomes part of the template's path,
    // which is why the error line ends in 7.
    EXPECT_EQ(controller().GetAnimalEvent(static_cast<eAnimalEvents>(7)), nullptr);
    EXPECT_TRUE(Errored("AnimalEvents/AnimalEvent_7"));
}

TEST_F(AnimalEvents, HandEditedKeysReadAsTheGameWouldHaveWrittenThem) {
    game.store().SetInt(AnimalEventController::EventTypeKey, 5);
    // The stored 5 is read as RozIza, and the warning names the key so that the bad entry can be
    // found.
    EXPECT_EQ(AnimalEventController::CurrentEventType(), eAnimalEvents::RozIza);
    EXPECT_TRUE(Warned("ANIMALEVENT_TYPE"));

    // The scheduler sets dates four hours ahead, so one three days away cannot be its own. It is
    // replaced with a new date four hours from now, and a warning is logged.
    DateEvents::UpdateDatePair(AnimalEventController::EventDateKey, Now() + engine::TimeSpan::FromDays(3));
    controller().CheckAnimalEvent();
    EXPECT_EQ(Due(), Now() + engine::TimeSpan::FromHours(4));
    EXPECT_TRUE(Warned("ANIMALEVENT_DATE"));

    // A room the player does not own is drawn again among the owned ones.
    game.store().SetInt(AnimalEventController::EventStatusKey, 1);
    game.store().SetInt(AnimalEventController::EventRoomKey, 2);
    // The status of 1 marks the event as running, so this check deals with the stored room and not
    // with the date.
    controller().CheckAnimalEvent();
    EXPECT_TRUE(Warned("room 2 is not owned"));
    // The new room is drawn at random, so the test asks whether it is owned and not which one it
    // is.
    EXPECT_TRUE(RoomController::IsRoomUnlocked(game.store().GetInt(AnimalEventController::EventRoomKey)));
}

}  // namespace
