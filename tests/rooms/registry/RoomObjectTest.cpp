/*
 * Checks room objects in two ways: on a small template written as text, where spot numbers and
 * lists are known exactly, and on the game's own rooms, loaded in turn through the room
 * controller. The fixture writes and instantiates the template for each of its tests, which then
 * work on the tree under root. Spot numbers are read only after LoadRoom has run, while the safe
 * node and special item tests use the instantiated room as it is.
 */
#include "RoomFixture.h"

#include "engine/util/Random.h"
#include "rooms/LoadedRoom.h"

namespace {

using rooms_test::RoomTest;

// A room whose spots lie at several depths, one of them inactive, with a pet spot under the item group's
// sibling; two safe nodes and one special item.
constexpr const char* kSpotRoom = R"({ "name": "SpotRoom",
  "components": [ { "type": "RoomObject", "UniqueId": 7, "ItemNode": "#Items", "DogNode": "#Dogs",
                    "SafeNodes": ["#Safe/A", "#Safe/B"], "SpecialItems": ["#Box"] } ],
  "children": [
    { "name": "Items", "children": [
        { "name": "I0", "components": [ { "type": "ItemNode" } ] },
        { "name": "Shelf", "components": [ { "type": "ItemNode" } ],
          "children": [ { "name": "I2", "components": [ { "type": "ItemNode" } ] } ] },
        { "name": "Off", "active": false, "components": [ { "type": "ItemNode" } ] },
        { "name": "I3", "components": [ { "type": "ItemNode" } ] } ] },
    { "name": "Dogs", "children": [
        { "name": "D0", "components": [ { "type": "DogNode" } ] },
        { "name": "D1", "components": [ { "type": "DogNode" } ] } ] },
    { "name": "Safe", "children": [ { "name": "A" }, { "name": "B" } ] },
    { "name": "Box", "components": [ { "type": "SpecialRoomItem" } ] } ] })";

class RoomObjectTest : public RoomTest {
protected:
    // A fatal assertion cannot be used in a constructor, so a failed instantiation leaves room
    // null and each test of this fixture asserts it first.
    RoomObjectTest() {
        Write("Test/SpotRoom.json", kSpotRoom);
        root = h.Instantiate("Test/SpotRoom");
        room = root ? root->GetComponent<RoomObject>() : nullptr;
    }
    // The path must name an object below root that carries a Spot, since neither lookup is checked
    // for null.
    template <class Spot>
    int IdOf(const char* path) {
        return root->Find(path)->GetComponent<Spot>()->LocalID;
    }

    engine::SceneObject* root = nullptr;
    RoomObject* room = nullptr;
};

TEST_F(RoomObjectTest, SpotsAreNumberedDepthFirstCountingOnlyActiveOnes) {
    ASSERT_NE(room, nullptr);
    room->LoadRoom();
    // A child is numbered before its parent's next sibling: Shelf is 1, its child I2 is 2 and only
    // then comes I3 with 3. Counting level by level would swap the last two.
    EXPECT_EQ(IdOf<ItemNode>("Items/I0"), 0);
    EXPECT_EQ(IdOf<ItemNode>("Items/Shelf"), 1);
    EXPECT_EQ(IdOf<ItemNode>("Items/Shelf/I2"), 2);
    EXPECT_EQ(IdOf<ItemNode>("Items/I3"), 3) << "the inactive spot takes no number";
    // Pet spots have a count of their own, which starts at 0 again.
    EXPECT_EQ(IdOf<DogNode>("Dogs/D0"), 0);
    EXPECT_EQ(IdOf<DogNode>("Dogs/D1"), 1);
}

TEST_F(RoomTest, TheGameRoomsLoadWithTheirDataAndTheirSpotGroups) {
    for (int r = 0; r < RoomController::TotalRooms; ++r) {
        engine::LogCapture log;
        RoomController::LoadRoom(r);
        // A frame runs before the log is read, so messages from the room's first frame count too.
        h.Step();
        EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty()) << r;
        EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty()) << r;
        engine::Ref<RoomObject> current = LoadedRoom::Get();
        ASSERT_TRUE(current) << r;
        EXPECT_EQ(current->UniqueId, r);
        ASSERT_NE(current->data, nullptr) << r;
        EXPECT_EQ(current->data->RoomID, r);
        EXPECT_EQ(current->data->UniqueID, r);
        EXPECT_EQ(current->data->roomID, r);
        EXPECT_TRUE(current->ItemNode) << r;
        EXPECT_TRUE(current->DogNode) << r;
    }
}

TEST_F(RoomObjectTest, SafeNodesAreDrawnUniformlyAndARoomWithoutThemGivesNone) {
    ASSERT_NE(room, nullptr);
    // The draw is an index into SafeNodes, so 1 gives B and 0 gives A.
    engine::Random::Script({1, 0});
    EXPECT_EQ(room->GetRandomSafeNode().Get(), root->Find("Safe/B"));
    EXPECT_EQ(room->GetRandomSafeNode().Get(), root->Find("Safe/A"));

    room->SafeNodes.clear();
    engine::LogCapture log;
    EXPECT_FALSE(room->GetRandomSafeNode());
    EXPECT_TRUE(log.Contains("Room 7 has no safe nodes to drop coins at"));
}

TEST_F(RoomObjectTest, SpecialItemsOutsideTheListAreAnErrorAndNone) {
    ASSERT_NE(room, nullptr);
    engine::Ref<SpecialRoomItem> box = room->GetSpecialItem(0);
    ASSERT_TRUE(box);
    box->DisableItem();
    EXPECT_FALSE(root->Find("Box")->activeSelf());
    box->EnableItem();
    EXPECT_TRUE(root->Find("Box")->activeSelf());

    // The list holds one item, so 1 is the first index past its end and -1 lies below it.
    for (int index : {1, -1}) {
        engine::LogCapture log;
        EXPECT_FALSE(room->GetSpecialItem(index)) << index;
        EXPECT_EQ(log.Texts(engine::LogLevel::Error),
                  std::vector<std::string>{"Missing index at special items in room object: 7"});
    }
}

}  // namespace
