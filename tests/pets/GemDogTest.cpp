// The daily gem dog: when it is placed and dated, when its bubble calls the player, and the
// reward window's time left.
#include <string>

#include "GameWithVisitors.h"
#include "core/save/DateEvents.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/store/PrefStore.h"
#include "engine/ui/Label.h"
#include "pets/RozIzaManager.h"
#include "pets/RozIzaNotification.h"
#include "pets/RozIzaUI.h"
#include "rooms/CatTravelController.h"
#include "rooms/ItemManager.h"
#include "rooms/ItemNode.h"
#include "rooms/LoadedRoom.h"
#include "rooms/RoomObject.h"

namespace {

// Count reads the stored counter that rises by one when the dog is given a new date. The tests
// compare it before and after a step to tell a fresh dating from a date that was merely left
// alone.
class GemDog : public GameWithVisitors {
protected:
    engine::SceneObject* Figure() { return Find("RozIza"); }
    engine::SceneObject* Bubble() { return Find("RozIza/RozIzaBubble"); }
    engine::SceneObject* Window() { return Find("MainCanvas/RozIzaWindow"); }
    int Count() { return game.store().GetInt(RozIzaManager::CountKey); }
    // The date goes through DateEvents and not straight into the store. A test that edits the
    // stored text itself has to call LoadDateData afterwards.
    void SetDue(engine::DateTime due) { DateEvents::UpdateDatePair(RozIzaManager::SpawnDateKey, due); }
};

// The day turns with the local calendar, not after 24 hours. Two loads two minutes apart therefore
// give 18:00 on the 3rd and 18:00 on the 4th.
TEST_F(GemDog, LoadsAtDayEndAndJustAfterMidnightAreDueAtSixTheNextDayOneDayApart) {
    Start(3, Local(2026, 3, 2, 23, 59));
    const int before = Count();
    EXPECT_EQ(RozIzaManager::TriggerTime(), Local(2026, 3, 3, 18, 0));

    // The first date is still 17 hours and 59 minutes ahead at this moment, yet the load must set
    // a new one because the local day has changed.
    game.trustedClock().Set(Local(2026, 3, 3, 0, 1));
    LoadRoom(0);
    EXPECT_EQ(RozIzaManager::TriggerTime(), Local(2026, 3, 4, 18, 0));
    EXPECT_EQ(Count(), before + 1);

    // The figure waits at the room's own node.
    ASSERT_TRUE(Figure()->activeSelf());
    const RoomObject* room = LoadedRoom::Get().Get();
    ASSERT_TRUE(room && room->RozIzaNode);
    EXPECT_EQ(Figure()->transform().position(), room->RozIzaNode->transform().position());
}

// The parameter is the number of trips, run with 8 and 9, the values on either side of the
// threshold.
class GemDogTrips : public GemDog, public ::testing::WithParamInterface<int> {};

TEST_P(GemDogTrips, TheBubbleAndTheThirtySecondCheckWaitForTheNinthTrip) {
    const int trips = GetParam();
    Start(trips);
    const bool calls = trips >= RozIzaManager::BubbleTrips;
    EXPECT_TRUE(Figure()->activeSelf()) << "placed whatever the trips";
    EXPECT_EQ(Bubble()->activeSelf(), calls);
    // Long enough for the waiting bubble to find nothing pending and open the window.
    game.StepSeconds(1.5);
    EXPECT_EQ(Window()->activeSelf(), calls) << "the bubble opens the window once nothing is pending";

    // The day's reward taken and its date passed: only the periodic check brings a new one.
    game.store().SetInt(RozIzaUI::DailyRewardKey, 1);
    // The date is a minute past and the reward is taken, so a new day is due. No room is loaded
    // from here on, which leaves the periodic check as the thing that can notice.
    SetDue(Now().AddSeconds(-60));
    const int count = Count();
    // One second more than the check's interval, so it runs at least once.
    game.StepSeconds(31);
    // With 9 trips the flag goes back from 1 to 0 and the count rises by one. With 8 trips both
    // stay as they were.
    EXPECT_EQ(game.store().GetInt(RozIzaUI::DailyRewardKey), calls ? 0 : 1);
    EXPECT_EQ(Count(), calls ? count + 1 : count);
}

INSTANTIATE_TEST_SUITE_P(EighthAndNinthTrip, GemDogTrips, ::testing::Values(8, 9));

TEST_F(GemDog, ABubbleTapWhileThePetWaitsWithItsLootOpensTheWindowOnlyOnceTheLootIsCollected) {
    Start(9);
    game.StepSeconds(1.5);
    // The bubble has already opened the window by itself. It is closed here so that a later
    // opening can come just from the tap below.
    PopUpManager::instance->CloseAll(-1);
    game.StepSeconds(0.5);
    ASSERT_FALSE(Window()->activeSelf());

    // The pet is back with its loot.
    game.store().SetInt(CatTravelController::StealingKey(0), 1);
    // The stealing flag at 1 together with a return date in the past is what makes CatIsBack true.
    DateEvents::UpdateDatePair(CatTravelController::ReturnDateKey(0), Now().AddSeconds(-5));
    ASSERT_TRUE(CatTravelController::CatIsBack());
    // Shown by hand, because the opening above may have hidden the bubble and a hidden one cannot
    // be tapped.
    Bubble()->SetActive(true);
    ASSERT_TRUE(Tap("RozIza/RozIzaBubble"));
    // The window must hold back for the whole wait, not just for the first look.
    game.StepSeconds(4);
    EXPECT_FALSE(Window()->activeSelf());

    game.store().SetInt(CatTravelController::StealingKey(0), 0);  // collected
    // The earlier tap is remembered: a little over a second after the loot is collected the window
    // opens without a second tap.
    game.StepSeconds(1.1);
    EXPECT_TRUE(Window()->activeSelf());
}

TEST_F(GemDog, WhereTheBubbleOverlapsTheFigureTheBubbleDrawnOnTopTakesTheTap) {
    Start(9);
    ASSERT_TRUE(Bubble()->activeSelf());
    // The pointer is injected at a screen point and names no object, so the drawing order decides
    // who takes the tap. Heights are in world units above the figure's position.
    const auto tapAbove = [&](float height) {
        const engine::Vec2 world = Figure()->transform().position() + engine::Vec2{0, height};
        const engine::Vec2 at = engine::Camera::main()->WorldToScreenPoint(world);
        engine::Input::InjectPointer(engine::PointerPhase::Down, at);
        engine::Input::InjectPointer(engine::PointerPhase::Up, at);
        game.Step();
    };
    tapAbove(1.18f);  // inside both
    EXPECT_TRUE(game.store().HasKey(RozIzaNotification::NotifiedKey)) << "the figure's tap ends the calls";
    // This tap removes the key, which proves that the first one would have removed it too had it
    // reached the figure.
    tapAbove(0.9f);  // the figure alone
    EXPECT_FALSE(game.store().HasKey(RozIzaNotification::NotifiedKey));
}

TEST_F(GemDog, TappingTheFigureOpensTheWindowAndStopsTheCalls) {
    Start(9);
    ASSERT_TRUE(game.store().HasKey(RozIzaNotification::NotifiedKey));
    ASSERT_TRUE(Tap("RozIza"));
    EXPECT_TRUE(Window()->activeSelf());
    EXPECT_FALSE(Bubble()->activeSelf());
    EXPECT_FALSE(game.store().HasKey(RozIzaNotification::NotifiedKey));

    // The window is closed and more than one periodic check goes by. Nine trips are enough for
    // that check to call, so the silence comes from the tap and not from the trips.
    PopUpManager::instance->CloseAll(-1);
    game.StepSeconds(31);
    EXPECT_FALSE(Bubble()->activeSelf()) << "no call until the date is set again";
}

TEST_F(GemDog, TheSpotOfItemFortyNineInRoomTwoPlacesItWhenItPopsIn) {
    Start(3);
    RoomController::UnlockRoom(2);
    LoadRoom(2);
    ASSERT_EQ(LoadedRoom::ID(), 2);
    RoomObject* room = LoadedRoom::Get().Get();
    ASSERT_TRUE(room);
    // The item is unlocked first, so that the node finds it owned when it is updated. Nodes are
    // looked up by names such as "Item (49)".
    const auto popIn = [&](int item) {
        ItemManager::UnlockItem(item, 2);
        room->ItemNode->Find("Item (" + std::to_string(item) + ")")->GetComponent<ItemNode>()->UpdateItemNode();
        game.StepSeconds(3);  // the camera flies there first
    };
    // Read after the room has loaded, so a dating done by the load itself is not counted.
    const int count = Count();
    // The neighbouring item is the control: popping in as such does not date the dog.
    popIn(48);
    EXPECT_EQ(Count(), count);
    popIn(49);
    EXPECT_EQ(Count(), count + 1);
}

TEST_F(GemDog, ARoomWithoutItsNodeLeavesTheFigureHiddenWithAWarning) {
    Start(3);
    RoomObject* room = LoadedRoom::Get().Get();
    ASSERT_TRUE(room);
    room->RozIzaNode.Reset();
    // The figure was already standing there from the load, so the call has to hide it actively and
    // not just skip placing it.
    RozIzaManager::instance->OnRozIzaPlaced(0);
    EXPECT_FALSE(Figure()->activeSelf());
    EXPECT_TRUE(Warned("has no RozIzaNode"));
}

TEST_F(GemDog, TheTimeLeftCountsWholeDaysInItsHoursAndNeverRunsBelowZero) {
    Start(3, Local(2026, 3, 2, 9, 0));
    game.store().SetInt(RozIzaUI::DailyRewardKey, 1);  // taken at 10:00
    game.trustedClock().Set(Local(2026, 3, 2, 10, 0));
    // The label is read anew at each call, so it gives the text as it stands after the tap.
    const auto label = [&] { return Find("MainCanvas/RozIzaWindow/TimeLeft")->GetComponent<engine::Label>()->text(); };
    ASSERT_TRUE(Tap("RozIza"));
    // Tomorrow at 18:00, 32 hours on.
    EXPECT_NE(label().find("32h 0m"), std::string::npos) << label();

    struct Case {
        double secondsToDue;
        const char* shown;
    };
    // The first case is 18450 seconds, shown as 5h 7m with the last 30 seconds dropped. 25h 30m
    // keeps the full day in its hours, and a date one minute or 30 hours past gives zero, not a
    // negative time.
    for (const Case& c : {Case{3600 * 5 + 60 * 7 + 30, "5h 7m"}, Case{3600 * 25 + 60 * 30, "25h 30m"}, Case{-60, "0h 0m"}, Case{-3600 * 30, "0h 0m"}}) {
        SetDue(Now().AddSeconds(c.secondsToDue));
        EXPECT_EQ(RozIzaManager::TimeLeft(), c.shown) << c.secondsToDue;
    }
}

TEST_F(GemDog, AHandEditedDateReadsAsTheGameWouldHaveSetIt) {
    Start(3);
    // The game dates no further than tomorrow at 18:00, so nine days ahead cannot be its own
    // value. It is read as that latest date, with a warning.
    SetDue(Now().AddSeconds(86400 * 9));
    EXPECT_EQ(RozIzaManager::TriggerTime(), Now().LocalTomorrowAt(18));
    EXPECT_TRUE(Warned("ROZIZA_SPAWNDATE"));

    // A date that does not read is never set: the next load dates the day again.
    game.store().SetString(RozIzaManager::SpawnDateKey, "the day after never");
    // Reads the dates from the store again, so that the text just written there takes effect.
    DateEvents::LoadDateData();
    game.store().SetInt(RozIzaUI::DailyRewardKey, 0);
    const int count = Count();
    LoadRoom(0);
    EXPECT_EQ(Count(), count + 1);
    EXPECT_EQ(RozIzaManager::TriggerTime(), Now().LocalTomorrowAt(18));
}

}  // namespace
