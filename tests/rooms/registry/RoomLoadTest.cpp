/*
 * Loads, replaces and unloads rooms through RoomController and checks the events, the current
 * room, the stored LastRoom and the objects left in the scene. A new room is in place when
 * LoadRoom returns, while the old one stays until the frame ends, so many tests look once right
 * after the call and again after a Step. Listeners connected by the fixture record what was
 * announced, and StartIn empties those records once the starting room is settled. Broken templates
 * test what remains when a load fails.
 */
#include "RoomFixture.h"

#include <memory>

#include "rooms/Doggo.h"
#include "rooms/LoadedRoom.h"

namespace {

using rooms_test::RoomTest;
using Ids = std::vector<int>;

class RoomLoad : public RoomTest {
protected:
    RoomLoad() {
        loadedConnection = RoomController::OnRoomLoaded.Connect([this](RoomObject& room) {
            loaded.push_back(room.UniqueId);
            // Asked during the event itself, which shows that the new room is already the current
            // one when listeners run.
            idInsideHandler.push_back(LoadedRoom::ID());
        });
        unloadedConnection = RoomController::OnRoomUnloaded.Connect([this](int room) { unloaded.push_back(room); });
    }
    // Room 0 in place and its frame over, the records emptied.
    void StartIn(int room) {
        // The step lets a room replaced by this load go before the records are emptied, so that
        // later checks see the test's own events alone.
        RoomController::LoadRoom(room);
        h.Step();
        loaded.clear();
        idInsideHandler.clear();
        unloaded.clear();
    }

    // The handlers write to these lists through the fixture; declared before the connections, the
    // lists are destroyed after them.
    Ids loaded, idInsideHandler, unloaded;
    engine::Connection loadedConnection, unloadedConnection;
};

TEST_F(RoomLoad, ANewRoomReplacesTheOldOneWhichGoesAtTheEndOfTheFrame) {
    StartIn(0);
    // Moved away from the values expected below, so that size 5 and the origin can only come from
    // the load.
    camera->orthographicSize = 2;
    camera->object().transform().SetPosition({3, -4});
    RoomController::LoadRoom(1);

    EXPECT_EQ(loaded, (Ids{1}));
    EXPECT_EQ(idInsideHandler, (Ids{1}));
    EXPECT_TRUE(unloaded.empty());
    EXPECT_EQ(LoadedRoom::ID(), 1);
    EXPECT_EQ(h.store().GetInt("LastRoom"), 1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5);
    EXPECT_EQ(camera->object().transform().position(), (engine::Vec2{0, 0}));
    EXPECT_EQ(Count("DELETED ROOM!"), 0) << "the old room is still there this frame";
    EXPECT_EQ(CountObjects("Room_0"), 1);

    h.Step();
    EXPECT_EQ(Count("DELETED ROOM!"), 1);
    EXPECT_EQ(CountObjects("Room_0"), 0);
    EXPECT_EQ(LoadedRoom::ID(), 1);
}

TEST_F(RoomLoad, UnloadingAnnouncesTheRoomThatWentAndNoRoomReadsFromTheNextFrame) {
    RoomController::UnloadRoom();
    // With no room loaded the event is still raised, carrying -1. StartIn then drops this entry
    // from the record.
    EXPECT_EQ(unloaded, (Ids{-1}));

    StartIn(2);
    RoomController::UnloadRoom();
    EXPECT_EQ(unloaded, (Ids{2}));
    EXPECT_EQ(LoadedRoom::ID(), 2) << "until the end of the frame";
    h.Step();
    EXPECT_EQ(LoadedRoom::ID(), -1);
    EXPECT_FALSE(LoadedRoom::Get());
}

TEST_F(RoomLoad, TheActivePetBringsALostRoomBackThreeFramesLater) {
    h.Create("Doggo")->AddComponent<Doggo>();
    StartIn(1);
    RoomController::UnloadRoom();
    // The first step ends the frame in which the room goes. The next two still find none, and the
    // fourth brings it back.
    h.Step(3);
    EXPECT_EQ(LoadedRoom::ID(), -1);
    h.Step();
    EXPECT_EQ(LoadedRoom::ID(), 1) << "the last room, loaded again";
    EXPECT_EQ(loaded, (Ids{1}));

    loaded.clear();
    RoomController::LoadRoom(0);
    // One step more than the reload above took, so a needless load by the pet would have shown up.
    h.Step(5);
    EXPECT_EQ(loaded, (Ids{0})) << "a room is in place, so the pet's check loads nothing";
}

TEST_F(RoomLoad, AQuitTakesTheRoomAndThePetWithoutAReload) {
    h.Create("Doggo")->AddComponent<Doggo>();
    StartIn(1);
    // Room and pet go down together here; a pet that tried to restore the room, or any other
    // trouble, would be expected to show as a line of Warning or above.
    h.world().Quit();
    for (const auto& line : h.log().Lines()) EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;
}

TEST_F(RoomLoad, WhatTheLeftRoomAloneHeldIsFreedOnceTheRoomHasGone) {
    StartIn(0);
    // Watches the data without owning it; a shared pointer held here would keep it alive and
    // defeat the last checks.
    std::weak_ptr<RoomData> oldData = LoadedRoom::Get()->data;
    ASSERT_FALSE(oldData.expired());
    RoomController::LoadRoom(1);
    EXPECT_FALSE(oldData.expired()) << "the old room still uses it this frame";
    h.Step();
    EXPECT_TRUE(oldData.expired());
    EXPECT_NE(LoadedRoom::Get()->data, nullptr);
}

TEST_F(RoomLoad, ARequestDuringALoadRetargetsItAndEveryRoomLoadsOnce) {
    StartIn(0);
    engine::Connection redirect = RoomController::OnRoomLoaded.Connect([](RoomObject& room) {
        // Limited to room 1, so that the load of room 2 does not ask again.
        if (room.UniqueId == 1) RoomController::LoadRoom(2);
    });
    RoomController::LoadRoom(1);

    EXPECT_TRUE(h.log().Contains("Room 2 asked for while a room loads; it loads instead"));
    // Room 1 is fully announced, as the current room, before room 2 follows; neither is skipped or
    // announced twice.
    EXPECT_EQ(loaded, (Ids{1, 2}));
    EXPECT_EQ(idInsideHandler, (Ids{1, 2}));
    EXPECT_EQ(LoadedRoom::ID(), 2);
    EXPECT_EQ(h.store().GetInt("LastRoom"), 2) << "the room the player ends up in";
    // Room 1 was really made and then replaced, so it leaves at the end of the frame together with
    // room 0, which makes two deletions.
    EXPECT_EQ(CountObjects("Room_1"), 1);
    EXPECT_EQ(CountObjects("Room_2"), 1);
    h.Step();
    EXPECT_EQ(CountObjects("Room_0") + CountObjects("Room_1"), 0);
    EXPECT_EQ(CountObjects("Room_2"), 1);
    EXPECT_EQ(Count("DELETED ROOM!"), 2);
}

TEST_F(RoomLoad, ARequestDuringALoadForTheRoomBeingLoadedChangesNothing) {
    StartIn(0);
    engine::Connection again = RoomController::OnRoomLoaded.Connect([](RoomObject& room) {
        // Asks for each room from within its own load, which would go on without end if such a
        // request started another load.
        RoomController::LoadRoom(room.UniqueId);
    });
    RoomController::LoadRoom(1);
    h.Step();
    EXPECT_EQ(loaded, (Ids{1}));
    EXPECT_EQ(CountObjects("Room_1"), 1);
    EXPECT_EQ(LoadedRoom::ID(), 1);
}

class BrokenRoom : public RoomLoad {
protected:
    BrokenRoom() {
        Write("Rooms/Room_4/Prefab/Room_4.json", R"({ "name": "Room_4", "components": [ { "type": "RoomObject", )");
        Write("Rooms/Room_5/Prefab/Room_5.json", R"({ "name": "Room_5", "children": [ { "name": "ItemNode" } ] })");
    }
    // Rooms -1 and 3 have no template at all; room 4's does not parse; room 5's has no room at its root.
    static constexpr int kBroken[] = {-1, 3, 4, 5};
    // The message expected for a room, whose number appears three times: -1 gives the path
    // "Rooms/Room_-1/Prefab/Room_-1".
    static std::string Error(int room) {
        const std::string r = std::to_string(room);
        return "Room " + r + " could not be loaded from \"Rooms/Room_" + r + "/Prefab/Room_" + r + "\"";
    }
};

TEST_F(BrokenRoom, ARoomThatDoesNotLoadLeavesTheLoadedRoomAndTheStoreAsTheyWere) {
    StartIn(1);
    for (int room : kBroken) {
        RoomController::LoadRoom(room);
        EXPECT_TRUE(h.log().Contains(Error(room))) << room;
        // Ends the frame, so that anything a failed load made is gone before the next number is
        // tried.
        h.Step();
        EXPECT_EQ(LoadedRoom::ID(), 1) << room;
        EXPECT_EQ(h.store().GetInt("LastRoom"), 1) << room;
    }
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(Count("DELETED ROOM!"), 0);
    EXPECT_EQ(CountObjects("Room_5"), 0) << "the half-made room is cleared away";
}

TEST_F(BrokenRoom, WithNoRoomLoadedRoomZeroStandsInAndTheStoredLastRoomIsKept) {
    h.store().SetInt("LastRoom", 2);
    for (int room : kBroken) {
        RoomController::LoadRoom(room);
        EXPECT_TRUE(h.log().Contains(Error(room))) << room;
        EXPECT_EQ(LoadedRoom::ID(), 0) << room;
        RoomController::UnloadRoom();
        h.Step();
    }
    // One for each number in kBroken.
    EXPECT_EQ(Count("No room is loaded; room 0 is loaded instead"), 4);
    EXPECT_EQ(loaded, (Ids{0, 0, 0, 0}));
    EXPECT_EQ(h.store().GetInt("LastRoom"), 2);
}

TEST_F(RoomLoad, AStoredLastRoomOutsideTheRoomsReadsAsRoomZeroAndStaysStored) {
    // The valid rooms are 0 to 2, so -1 and 3 lie just outside at either end.
    for (int stored : {-1, 3, 1000}) {
        h.store().SetInt("LastRoom", stored);
        // A fresh capture each turn, so the comparison below also shows that a single error is
        // logged per read.
        engine::LogCapture log;
        EXPECT_EQ(RoomController::LastRoom(), 0);
        EXPECT_EQ(log.Texts(engine::LogLevel::Error),
                  std::vector<std::string>{"LastRoom holds " + std::to_string(stored) + ", which is no room; room 0 is used"});
        EXPECT_EQ(h.store().GetInt("LastRoom"), stored);
    }
    h.store().SetInt("LastRoom", 1);
    EXPECT_EQ(RoomController::LastRoom(), 1);
}

}  // namespace
