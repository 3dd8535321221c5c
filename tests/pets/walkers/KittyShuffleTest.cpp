// Where the walking pets of the older line stand: placing one, shuffling them all, and a store
// edited by hand.
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Random.h"
#include "pets/KittyShuffle.h"
#include "pets/KittyShuffleActions.h"
#include "rooms/CareAction.h"
#include "rooms/PetPlacement.h"
#include "rooms/RoomController.h"
#include "rooms/RoomRegistration.h"
#include "support/Harness.h"

namespace {

// The same value serves twice: as a node argument it asks for whichever place the room can give,
// and as an answer from GetCatAt it marks a free place.
constexpr int AnyNode = CatDataNodes::NoCat;

std::string Slot(int room, int node) { return "Room_" + std::to_string(room) + "_Slot_" + std::to_string(node); }

// The slot mark is looked for anywhere because the room number comes before it, as in
// "Room_1_Slot_2". The ownership key "Room_1" and pet keys such as "Cat_3" do not match, so they
// stay out of the comparisons.
bool IsPlacementKey(const std::string& key) {
    return key.find("_Slot_") != std::string::npos || key.starts_with("CurrentWPoint_") ||
           key.starts_with("ActualAction_");
}

class WalkingPetPlaces : public ::testing::Test {
protected:
    // Room 0 is not passed in by these tests and still takes pets: it counts as owned without a
    // key of its own.
    void OwnRooms(std::initializer_list<int> rooms) {
        for (int room : rooms) game.store().SetInt("Room_" + std::to_string(room), 1);
    }
    void Store(const std::map<std::string, int>& keys) {
        for (const auto& [key, value] : keys) game.store().SetInt(key, value);
    }
    // The places and waypoints kept in the store.
    std::map<std::string, int> PlacementKeys() {
        // A sorted map makes the comparison with the expected keys independent of the order in
        // which the store lists them.
        std::map<std::string, int> kept;
        for (const std::string& key : game.store().Keys()) {
            if (IsPlacementKey(key)) kept[key] = game.store().GetInt(key);
        }
        return kept;
    }

    // The lists say what the store says: every place of an owned room once, free or taken as kept,
    // no place of a room not owned, no pet on two places.
    void ExpectListsAgreeWithStore() {
        // Two tallies are built from the store alone, the places of owned rooms and the pets
        // standing on them, and the lists are then measured against both. Free places must be the
        // difference: with rooms 0 and 1 owned there are 1 + 4 = 5 places, so one standing pet
        // leaves four free.
        std::size_t places = 0;
        std::set<int> standing;
        for (int room = 0; room < RoomController::TotalRooms; ++room) {
            const int nodes = RoomController::nodes[static_cast<std::size_t>(room)];
            const bool owned = RoomController::IsRoomUnlocked(room);
            for (int node = 0; node < nodes; ++node) {
                SCOPED_TRACE(Slot(room, node));
                const bool kept = game.store().HasKey(Slot(room, node));
                if (!owned) {
                    EXPECT_FALSE(kept) << "a room not owned keeps no place";
                    continue;
                }
                ++places;
                // A place without a key is free, and the lists must then answer with the no-pet
                // value.
                const int cat = kept ? game.store().GetInt(Slot(room, node)) : AnyNode;
                EXPECT_EQ(KittyShuffle::GetCatAt(room, node), cat);
                if (kept) {
                    // The insert fails for a pet met before, which is how a pet on two places is
                    // caught.
                    EXPECT_TRUE(standing.insert(cat).second) << "pet " << cat << " stands twice";
                    EXPECT_EQ(KittyShuffle::GetRoomForCat(cat), room);
                }
            }
            if (!owned) {
                EXPECT_FALSE(KittyShuffle::allNodesPerRoom().contains(room));
            }
        }
        EXPECT_EQ(KittyShuffle::allNodes().size(), places);
        EXPECT_EQ(KittyShuffle::takenNodes().size(), standing.size());
        EXPECT_EQ(KittyShuffle::freeNodes().size(), places - standing.size());
        // A room with nothing to list must have no entry at all, rather than an empty list. A room
        // without pets is therefore absent from the taken map, and a full room from the free one.
        for (const auto* perRoom : {&KittyShuffle::allNodesPerRoom(), &KittyShuffle::freeNodesPerRoom(),
                                    &KittyShuffle::takenNodesPerRoom()}) {
            for (const auto& [room, list] : *perRoom) EXPECT_FALSE(list.empty()) << "room " << room;
        }
        for (const auto& [room, list] : KittyShuffle::takenNodesPerRoom()) {
            EXPECT_EQ(KittyShuffle::GetTotalCats(room), static_cast<int>(list.size()));
        }
    }

    test::Harness game;
};

TEST_F(WalkingPetPlaces, SetCatAtRoomPlacesTradesOrDisplacesPets) {
    // The store before and after is given in full, so a key that is wrongly left behind or touched
    // fails the case too. An empty line means that nothing may be logged.
    struct Case {
        std::string name;
        std::map<std::string, int> before;
        int cat, room, node;
        std::vector<engine::Random::Draw> draws;  // a list of its own: the case outlives its braces
        std::map<std::string, int> after;
        std::string line;
    };
    // Room 0 has one place and room 1 has four, in that order. A draw is an index into the list of
    // candidates: with node 0 of room 1 taken, the free ones are 1, 2 and 3, and draw 2 gives node
    // 3. In the full room, draw 0 picks its one taken place, and draw 1 sends pet 4 to the second
    // free place, node 1 of room 1. When no place is free, the newcomer still gets the place asked
    // for and the displaced pet is left with none.
    const std::vector<Case> cases = {
        {"a free place", {}, 5, 1, 2, {}, {{Slot(1, 2), 5}}, ""},
        {"a taken place sends its pet to a free place of any room",
         {{Slot(1, 2), 5}}, 7, 1, 2, {0}, {{Slot(0, 0), 5}, {Slot(1, 2), 7}}, ""},
        {"a taken place trades with the pet's own",
         {{Slot(1, 2), 5}, {Slot(0, 0), 7}}, 7, 1, 2, {}, {{Slot(0, 0), 5}, {Slot(1, 2), 7}}, ""},
        {"a taken place with no free one left",
         {{Slot(0, 0), 1}, {Slot(1, 0), 2}, {Slot(1, 1), 3}, {Slot(1, 2), 5}, {Slot(1, 3), 6}}, 7, 1, 2, {},
         {{Slot(0, 0), 1}, {Slot(1, 0), 2}, {Slot(1, 1), 3}, {Slot(1, 2), 7}, {Slot(1, 3), 6}},
         "Can't handle more cats"},
        {"a placed pet moves to a free place of the room", {{Slot(1, 1), 5}}, 5, 1, 3, {}, {{Slot(1, 3), 5}}, ""},
        {"any place: a free one of the room", {{Slot(1, 0), 4}}, 5, 1, AnyNode, {2},
         {{Slot(1, 0), 4}, {Slot(1, 3), 5}}, ""},
        {"any place of a full room: a taken one, its pet sent on",
         {{Slot(0, 0), 4}}, 5, 0, AnyNode, {0, 1}, {{Slot(0, 0), 5}, {Slot(1, 1), 4}}, ""},
        {"any place for a pet already in the room only forgets its waypoint",
         {{Slot(1, 1), 5}, {"CurrentWPoint_1-1", 3}, {"CurrentWPoint_1-2", 4}, {"ActualAction_1-1", 2}}, 5, 1,
         AnyNode, {}, {{Slot(1, 1), 5}, {"CurrentWPoint_1-2", 4}, {"ActualAction_1-1", 2}}, ""},
        {"any place of a room not owned", {{Slot(1, 1), 5}}, 5, 2, AnyNode, {}, {{Slot(1, 1), 5}},
         "KittyShuffle::SetCatAtRoom.- There is no room: 2"},
        {"a place of a room not owned keeps the pet where it stood", {{Slot(1, 1), 5}}, 5, 2, 0, {},
         {{Slot(1, 1), 5}}, "KittyShuffle::PlaceCat.- Couldn't find a cat at Room: 2 Node: 0"},
        {"a place past the room's places keeps the pet where it stood", {{Slot(1, 1), 5}}, 5, 1, 4, {},
         {{Slot(1, 1), 5}}, "KittyShuffle::PlaceCat.- Couldn't find a cat at Room: 1 Node: 4"},
        {"no pet of the line", {{Slot(1, 1), 5}}, 15, 1, 0, {}, {{Slot(1, 1), 5}},
         "KittyShuffle: pet 15 is no pet of the line; it is not placed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one harness, so the wipe keeps an earlier case's pets out of this one.
        // It takes the ownership of room 1 with it, which is why that is written again afterwards.
        game.store().DeleteAll();
        OwnRooms({1});
        Store(c.before);
        for (const engine::Random::Draw& draw : c.draws) engine::Random::Script({draw});
        // The log is shared by the cases as well, so silence is judged by an unchanged number of
        // lines, not by an empty log.
        const std::size_t linesBefore = game.log().Lines().size();
        KittyShuffle::SetCatAtRoom(c.cat, c.room, c.node);
        EXPECT_EQ(PlacementKeys(), c.after);
        if (!c.line.empty()) {
            EXPECT_TRUE(game.log().Contains(c.line));
        } else {
            EXPECT_EQ(game.log().Lines().size(), linesBefore) << "a placement that works logs nothing";
        }
        ExpectListsAgreeWithStore();
    }
}

TEST_F(WalkingPetPlaces, ShufflePlacesTheOwnedPetsOfTheLineAndForgetsEveryWaypoint) {
    RegisterRoomComponents();
    game.Create("Main Camera")->AddComponent<engine::Camera>();
    OwnRooms({1, 2});
    // Pets 0, 3, 7 and 9 of room 1 owned; 3 and 7 of the line too (any value but 0 owns), 9 not.
    for (int pet : {0, 3, 7, 9}) game.store().SetInt("Room_" + std::to_string(pet) + "DOGID_1", 1);
    // Each pet here tests one condition. Pet 9 is owned in the room but has no "Cat_" key, and pet
    // 11 has the key but is not owned in the room, so neither may stand, and pet 11 must even lose
    // the place it holds. Pet 0 stands without a key. The -2 of pet 7 shows that a negative value
    // counts as well.
    Store({{"Cat_3", 1}, {"Cat_7", -2}, {"Cat_11", 1}, {Slot(2, 4), 11}, {Slot(0, 0), 3}});
    // Waypoints and actions are written for the places of unowned rooms too, because the shuffle
    // must forget those as well.
    for (int room = 0; room < RoomController::TotalRooms; ++room) {
        for (int node = 0; node < RoomController::nodes[static_cast<std::size_t>(room)]; ++node) {
            const std::string at = std::to_string(room) + "-" + std::to_string(node);
            Store({{"CurrentWPoint_" + at, 1}, {"ActualAction_" + at, 2}});
        }
    }
    RoomController::LoadRoom(1);
    game.Step();

    KittyShuffle::Shuffle();

    // No draws are scripted, so where a pet ends up is left open and just the set of standing pets
    // is compared.
    std::set<int> standing;
    for (const auto& [key, value] : PlacementKeys()) {
        EXPECT_NE(key.find("_Slot_"), std::string::npos) << key << " is left";
        standing.insert(value);
    }
    EXPECT_EQ(standing, (std::set<int>{0, 3, 7}));
    // The set above would hide a pet placed twice; three taken places for three pets rule that
    // out.
    EXPECT_EQ(KittyShuffle::takenNodes().size(), 3u);
    ExpectListsAgreeWithStore();
}

TEST_F(WalkingPetPlaces, AHandEditedStoreIsMendedWithAWarning) {
    OwnRooms({1});
    // Text where a number belongs reads as -1, which is the value the warning for node 2 reports.
    game.store().SetString(Slot(1, 2), "five");
    Store({{Slot(0, 0), 4}, {Slot(1, 0), 99}, {Slot(1, 1), -3}, {Slot(1, 3), 4}, {Slot(2, 1), 6}});

    // This first question to the lists is what mends the store. Room 1 loses its four places,
    // since two numbers are no pets, one is text, and pet 4 was already met in room 0, which is
    // gone through first.
    EXPECT_EQ(KittyShuffle::GetTotalCats(1), 0);

    EXPECT_EQ(PlacementKeys(), (std::map<std::string, int>{{Slot(0, 0), 4}})) << "the first place of pet 4 is kept";
    for (const char* line : {"KittyShuffle: room 1 node 0 holds no pet of the line (99); it is freed",
                             "KittyShuffle: room 1 node 1 holds no pet of the line (-3); it is freed",
                             "KittyShuffle: room 1 node 2 holds no pet of the line (-1); it is freed",
                             "KittyShuffle: pet 4 already stands elsewhere; room 1 node 3 is freed",
                             "KittyShuffle: room 2 node 1 is in a room not owned; it is cleared"}) {
        EXPECT_TRUE(game.log().Contains(line)) << line;
    }
    ExpectListsAgreeWithStore();

    // The place freed a moment ago is usable again, and the move clears the pet's old key in room
    // 0.
    KittyShuffle::SetCatAtRoom(4, 1, 3);
    EXPECT_EQ(PlacementKeys(), (std::map<std::string, int>{{Slot(1, 3), 4}}));
    ExpectListsAgreeWithStore();
}

TEST_F(WalkingPetPlaces, TheListsFollowAWipedStoreAndABoughtRoom) {
    game.Create("Places")->AddComponent<KittyShuffleActions>();
    KittyShuffle::SetCatAtRoom(5, 0, 0);
    ASSERT_EQ(KittyShuffle::GetTotalCats(0), 1);

    // The store is emptied behind the lists' back, so the next question has to notice by itself
    // that they are out of date.
    game.store().DeleteAll();
    EXPECT_EQ(KittyShuffle::GetTotalCats(0), 0) << "a wiped store leaves no pet standing";

    RoomController::UnlockRoom(2);
    ASSERT_TRUE(KittyShuffle::freeNodesPerRoom().contains(2));
    // Room 2 has five places, all free after the wipe. Room 1 is not owned here, so with the one
    // place of room 0 the lists must now hold six.
    EXPECT_EQ(KittyShuffle::freeNodesPerRoom().at(2).size(), 5u);
    ExpectListsAgreeWithStore();
}

// A fresh start has no hook left from the last game: until the pets register, a cat back from a
// trip stands nowhere and no care action holds the room.
TEST(PetHooks, GoWithTheGameAndComeBackWithTheNextOne) {
    // The second round shows that a new harness sets the hooks again after the first one's end has
    // cleared them.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        {
            // The inner block ends the harness before the checks below. The hooks are static and
            // would outlive it if its end did not reset them.
            test::Harness game;
            EXPECT_TRUE(PetPlacement::place);
            EXPECT_TRUE(CareAction::running);
        }
        EXPECT_FALSE(PetPlacement::place);
        EXPECT_FALSE(CareAction::running);
    }
}

}  // namespace
