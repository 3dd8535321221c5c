/*
 * Checks what the room controller works out from stored keys: which rooms are owned and in what
 * order, what a room costs, which picture it shows, and which room or item a draw gives. Tests set
 * the state by writing keys such as Room_2 or TravelTimes, or through UnlockRoom and OwnItems, and
 * then ask the controller. Where chance decides, the draws are scripted before the call and used
 * up in order.
 */
#include "RoomFixture.h"

#include "core/save/TutorialFlags.h"
#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/store/PrefStore.h"
#include "engine/util/Random.h"
#include "rooms/LoadedRoom.h"

namespace {

using rooms_test::RoomTest;
using Ids = std::vector<int>;

TEST_F(RoomTest, AFreshStoreOwnsOnlyRoomZeroAndReadsRoomTwoAsTheLastRoom) {
    EXPECT_TRUE(RoomController::IsRoomUnlocked(0));
    EXPECT_FALSE(RoomController::IsRoomUnlocked(1));
    EXPECT_FALSE(RoomController::IsRoomUnlocked(2));
    EXPECT_EQ(RoomController::OrderedRooms(), (Ids{0, 1, 2}));
    EXPECT_EQ(RoomController::GetUnlockedRooms(), (Ids{0}));
    // The last room need not be an owned one: only room 0 is owned here.
    EXPECT_EQ(RoomController::LastRoom(), 2);
    EXPECT_EQ(LoadedRoom::ID(), -1);
    EXPECT_EQ(RoomController::GetUnlockedDictionary(), (std::map<std::string, int>{{"Room_0", 1}}));
}

TEST_F(RoomTest, UnlockingARoomStoresItReordersTheRoomsAndAnnouncesItOnce) {
    h.store().SetInt("Room_2", 1);
    // Owned rooms come first, then the others, so owning 0 and 2 moves 1 to the end.
    EXPECT_EQ(RoomController::OrderedRooms(), (Ids{0, 2, 1}));

    Ids unlocked;
    // The list is declared before the connection and so destroyed after it, which keeps the
    // captured reference valid for as long as the connection exists.
    auto listening = RoomController::OnRoomUnlocked.Connect([&](int room) { unlocked.push_back(room); });
    RoomController::UnlockRoom(1);
    EXPECT_EQ(h.store().GetInt("Room_1"), 1);
    EXPECT_EQ(RoomController::OrderedRooms(), (Ids{0, 1, 2}));
    EXPECT_EQ(unlocked, (Ids{1}));
    EXPECT_EQ(RoomController::GetUnlockedDictionary(),
              (std::map<std::string, int>{{"Room_0", 1}, {"Room_1", 1}, {"Room_2", 1}}));
}

TEST_F(RoomTest, ARoomIsCheaperTheMoreOfThePreviousRoomIsFound) {
    struct Case {
        int room, ownedBefore, price;
    };
    // The price halves at 50 items of the previous room and drops to 0 at 100. Room 1 costs 26,
    // then 13; room 2 costs 40, then 20. The counts 49 and 99 check that nothing changes one item
    // early.
    const Case cases[] = {{1, 0, 26}, {1, 49, 26}, {1, 50, 13}, {1, 99, 13}, {1, 100, 0},
                          {2, 49, 40}, {2, 50, 20}, {2, 100, 0}};
    for (const Case& c : cases) {
        // Each case starts from an empty store, so items owned in the case before do not count.
        h.store().DeleteAll();
        OwnItems(c.room - 1, c.ownedBefore);
        engine::LogCapture log;
        EXPECT_EQ(RoomController::GetRoomPrice(c.room), c.price) << "room " << c.room << ", " << c.ownedBefore;
        EXPECT_TRUE(log.Contains("ITEMS: " + std::to_string(c.ownedBefore) + " >= 100"));
    }
}

TEST_F(RoomTest, RoomsWithoutAPriceCostNothingAndSaySo) {
    // Room 0 has no room before it, and -1 and 3 lie just outside the three rooms.
    for (int room : {0, -1, 3}) {
        engine::LogCapture log;
        EXPECT_EQ(RoomController::GetRoomPrice(room), 0);
        EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
                  std::vector<std::string>{"GetRoomPrice: room " + std::to_string(room) + " has no price"});
    }
}

TEST_F(RoomTest, TheSelectorPictureIsTheRoomOnceOwnedAndItsBlueprintBefore) {
    struct Case {
        int room;
        bool owned;
        const char* path;
    };
    // Room 0 shows its room picture even with an empty store, so it has no blueprint case.
    const Case cases[] = {{2, false, "Rooms/Room_2/Splash/blueprint2"},
                          {2, true, "Rooms/Room_2/Splash/room2"},
                          {0, false, "Rooms/Room_0/Splash/room0"}};
    for (const Case& c : cases) {
        h.store().DeleteAll();
        if (c.owned) RoomController::UnlockRoom(c.room);
        const auto picture = RoomController::GetSplash(c.room);
        // Checked first because the comparison below would also hold if both pictures were null.
        EXPECT_NE(picture, nullptr) << c.path;  // the placeholder art has every selector picture
        EXPECT_EQ(picture, engine::Resources::Load<engine::Sprite>(c.path)) << c.path;
    }
}

TEST_F(RoomTest, TheWeightedDrawFavoursRoomsWithMoreMissingItemsAmongTheOwnedOnes) {
    RoomController::UnlockRoom(1);
    OwnItems(0, 70);  // room 0 misses 30, room 1 misses 100; room 2 is not owned
    struct Case {
        int draw, room;
    };
    // The weights 30 and 100 share the draws 0 to 129: up to 29 falls to room 0, from 30 on to
    // room 1. Room 2 stands first in the list but takes no share.
    for (const Case c : {Case{0, 0}, Case{29, 0}, Case{30, 1}, Case{129, 1}}) {
        engine::Random::Script({c.draw});
        EXPECT_EQ(RoomController::GetRandomFixedUnlockedRoom({2, 0, 1}), c.room) << c.draw;
    }
    OwnItems(0, 100);
    OwnItems(1, 100);
    // With both weights at 0 no draw is scripted, and the answer is a room that is not even in the
    // list.
    EXPECT_EQ(RoomController::GetRandomFixedUnlockedRoom({0, 1}), 2) << "nothing missing anywhere";
    EXPECT_EQ(RoomController::GetRandomFixedUnlockedRoom({}), 2);
}

TEST_F(RoomTest, ARandomOwnedRoomComesFromTheOwnedRoomsOnly) {
    h.store().SetInt("Room_2", 1);
    // A draw is a position among the owned rooms 0 and 2, so 1 means room 2.
    engine::Random::Script({0, 1});
    EXPECT_EQ(RoomController::GetRandomUnlockedRoom(), 0);
    EXPECT_EQ(RoomController::GetRandomUnlockedRoom(), 2);
}

}  // namespace

namespace {

using rooms_test::RoomTest;

TEST_F(RoomTest, TutorialTripsBringTheFixedItemsOfTheirTripCount) {
    struct Case {
        int room, trips, item;
        bool warned;
    };
    // High counts settle on one item without a warning: room 0 gives 1 after 5 trips and after 40.
    // Counts below a room's range still give an item but warn, as -1 does for room 0 and 3 for
    // room 1.
    const Case cases[] = {
        {0, 0, 1, false}, {0, 1, 0, false}, {0, 4, 6, false}, {0, 5, 1, false}, {0, 40, 1, false},
        {0, -1, 1, true},  // a count no trip gives
        {1, 5, 5, false}, {1, 6, 20, false}, {1, 8, 25, false}, {1, 9, 5, false},
        {1, 3, 5, true},  // the room 1 list starts after the room 0 trips
    };
    for (const Case& c : cases) {
        h.store().SetInt("TravelTimes", c.trips);
        engine::LogCapture log;
        EXPECT_EQ(RoomController::GetRandomRoomItem(c.room), c.item) << c.room << " after " << c.trips;
        EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), c.warned ? 1u : 0u) << c.room << " after " << c.trips;
    }
}

TEST_F(RoomTest, OnceTheTutorialsAreDoneARoomBringsAnyOfItsItems) {
    TutorialFlags::FinishThirdTutorial();
    // After 6 trips the tutorial list would give room 1 item 20, so the 99 below shows that the
    // draw has replaced it.
    h.store().SetInt("TravelTimes", 6);
    engine::Random::Script({42, 99});
    EXPECT_EQ(RoomController::GetRandomRoomItem(2), 42);
    EXPECT_EQ(RoomController::GetRandomRoomItem(1), 99);
    EXPECT_EQ(RoomController::GetRandomRoomItem(0), 1) << "room 0 keeps its list";
}

}  // namespace
