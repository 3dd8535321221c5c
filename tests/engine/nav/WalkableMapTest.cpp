/*
 * Builds walkable maps from outlines, holes and jumps, and checks which ground they cover, which
 * paths they find and which warnings broken input gives. A map is built when its object awakes in
 * the test world, so areas and jumps are filled in and log captures opened before the component is
 * added. Paths are judged by their end points, by their length and by sampling their legs against
 * the map. The awkward floors are also compared point by point with an answer worked out directly
 * from their corners.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>

#include "NavFixture.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavRegistration.h"
#include "engine/scene/SceneObject.h"
#include "support/TempFolder.h"

namespace {

using engine::Vec2;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class WalkableMapTest : public ::testing::Test {
protected:
    test::TestWorld world;
};

// Every leg of the path runs over the ground: sampled points along it are on the map.
void ExpectOnGround(const engine::WalkableMap& map, const std::vector<Vec2>& path) {
    // Adding 1 to i instead of taking 1 from the unsigned size keeps an empty path from wrapping
    // round. A path of no points or one passes without a check, so callers test for that
    // themselves.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        // Both ends are sampled along with 19 points between them, so corners that lie exactly on
        // an edge have to count as ground.
        for (int s = 0; s <= 20; ++s) {
            Vec2 p = Vec2::Lerp(path[i], path[i + 1], static_cast<float>(s) / 20);
            EXPECT_TRUE(map.Contains(p)) << "leg " << i << " leaves the ground at " << p.x << ", " << p.y;
        }
    }
}

float Length(const std::vector<Vec2>& path) {
    float length = 0;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) length += Vec2::Distance(path[i], path[i + 1]);
    return length;
}

TEST_F(WalkableMapTest, APathGoesRoundTheSofaByItsCornersAndStaysOnTheFloor) {
    auto* map = test::AddMap(world, test::RoomWithSofaAndBalcony());
    EXPECT_EQ(map->IslandCount(), 2);
    EXPECT_FALSE(map->Contains({5, 3}));  // on the sofa

    // The goal sits above the middle so that the two ways differ: over the top is 2.83 + 2 + 2.5 =
    // 7.33, underneath 2.83 + 2 + 3.2 = 8.03.
    std::vector<Vec2> path = map->FindPath({2, 3}, {8, 3.5f});
    // Start, two sofa corners and goal make four points at the least.
    ASSERT_GE(path.size(), 4u);
    EXPECT_EQ(path.front(), (Vec2{2, 3}));
    EXPECT_EQ(path.back(), (Vec2{8, 3.5f}));
    ExpectOnGround(*map, path);
    // Pulled tight: round the two corners of one side of the sofa, not wandering through the room.
    float overTop = Vec2::Distance({2, 3}, {4, 5}) + 2 + Vec2::Distance({6, 5}, {8, 3.5f});
    float underBottom = Vec2::Distance({2, 3}, {4, 1}) + 2 + Vec2::Distance({6, 1}, {8, 3.5f});
    EXPECT_NEAR(Length(path), std::min(overTop, underBottom), 1e-3f);
}

TEST_F(WalkableMapTest, AStraightWalkIsOneLeg) {
    auto* map = test::AddMap(world, test::RoomWithSofaAndBalcony());
    // Exactly two points are expected: the cuts inside the floor must not leave extra points on a
    // straight line.
    EXPECT_EQ(map->FindPath({1, 1}, {1, 5}), (std::vector<Vec2>{{1, 1}, {1, 5}}));
    EXPECT_EQ(map->FindPath({12.5f, 0.5f}, {13.5f, 1.5f}), (std::vector<Vec2>{{12.5f, 0.5f}, {13.5f, 1.5f}}));
}

TEST_F(WalkableMapTest, AGoalOffTheGroundOrOnAnotherIslandHasNoPath) {
    auto* map = test::AddMap(world, test::RoomWithSofaAndBalcony());
    struct Case {
        const char* what;
        Vec2 goal;
    } cases[] = {
        {"on the sofa", {5, 3}},
        {"outside the room", {-1, 3}},
        {"between room and balcony", {11, 1}},
        {"on the balcony", {13, 1}},
        {"not a number", {kNaN, 1}},
        {"infinitely far", {std::numeric_limits<float>::infinity(), 1}},
    };
    // The start is good floor in every case, so an empty path can only come from the goal. Unlike
    // a start, a goal off the ground is not moved onto it.
    for (const Case& c : cases) EXPECT_TRUE(map->FindPath({2, 3}, c.goal).empty()) << c.what;
}

TEST_F(WalkableMapTest, AStartOffTheGroundIsSnappedOntoItsNearestPoint) {
    auto* map = test::AddMap(world, test::RoomWithSofaAndBalcony());
    // The start is inside the sofa, 0.2 from its left edge at x = 4, so the path begins at (4, 3).
    std::vector<Vec2> fromSofa = map->FindPath({4.2f, 3}, {1, 3});
    ASSERT_FALSE(fromSofa.empty());
    EXPECT_NEAR(fromSofa.front().x, 4.0f, 1e-5f);
    EXPECT_NEAR(fromSofa.front().y, 3.0f, 1e-5f);
    ExpectOnGround(*map, fromSofa);

    // Nearest to the balcony: snapped there, so the room is another island.
    EXPECT_TRUE(map->FindPath({11.8f, 1}, {8, 1}).empty());
    // The start lies in the gap, 0.2 from the balcony at x = 12 and 1.8 from the room at x = 10.
    // The snap picks the nearest ground whatever the goal, which is why the same start fails for
    // the room and works here.
    EXPECT_FALSE(map->FindPath({11.8f, 1}, {13, 1}).empty());
}

TEST_F(WalkableMapTest, AJumpJoinsTheBalconyOneWayAndIsALegOfThePath) {
    auto map = std::make_shared<engine::WalkableMap>();
    map->areas = test::RoomWithSofaAndBalcony();
    // Only the first jump is usable: the second ends in a NaN and the third lands in the gap
    // between room and balcony. The warnings count from 0, so they name jumps 1 and 2.
    map->jumps = {{{9.5f, 1}, {12.5f, 1}}, {{9, 5}, {kNaN, 1}}, {{9, 5}, {11, 1}}};
    // Opened before the component is added, because the warnings come while the map is being
    // built.
    engine::LogCapture log;
    world.Create("Room_2")->AddComponent(map);
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              (std::vector<std::string>{
                  "WalkableMap on 'Room_2': jump 1 does not start and end on the ground, left out",
                  "WalkableMap on 'Room_2': jump 2 does not start and end on the ground, left out",
              }));

    const std::vector<Vec2> there = map->FindPath({8, 1}, {13, 1.5f});
    // Take-off and landing appear as points of their own, so a walker can tell where the leg
    // through the air begins and ends.
    EXPECT_EQ(there, (std::vector<Vec2>{{8, 1}, {9.5f, 1}, {12.5f, 1}, {13, 1.5f}}));
    const std::vector<Vec2> round = map->FindPath({2, 3}, {13.5f, 0.5f});
    ASSERT_GE(round.size(), 5u) << "round the sofa, to the take-off, the landing and on";
    EXPECT_NE(std::find(round.begin(), round.end(), Vec2{12.5f, 1}), round.end());
    // Checks the path only as far as the take-off, since the jump's own leg crosses the gap and
    // would fail. The + 1 makes the range include the take-off point.
    ExpectOnGround(*map, {round.begin(), std::find(round.begin(), round.end(), Vec2{9.5f, 1}) + 1});
    EXPECT_TRUE(map->FindPath({13, 1}, {8, 1}).empty()) << "no jump back";
}

TEST_F(WalkableMapTest, TheMapFollowsItsObject) {
    auto* map = test::AddMap(world, test::RoomWithSofaAndBalcony());
    // Moved after the map was built, so queries have to take the object's current position into
    // account. World point (101, 51) is (1, 1) in the outline's own coordinates.
    map->object().transform().SetPosition({100, 50});
    EXPECT_TRUE(map->Contains({101, 51}));
    EXPECT_FALSE(map->Contains({1, 1}));
    EXPECT_EQ(map->FindPath({101, 51}, {101, 55}), (std::vector<Vec2>{{101, 51}, {101, 55}}));
}

// Floors whose cutting went wrong once: corners in a line with cuts made earlier, a bridge to a
// hole running on through another hole's corner.
struct Floor {
    const char* what;
    engine::WalkableArea area;
};

// Each floor has to build without a log line and form a single island, whichever way round its
// corners are listed.
const Floor kAwkwardFloors[] = {
    {"a U-shaped hall drawn clockwise, with three pieces of furniture",
     {{{0, 0}, {0, 8}, {3, 8}, {3, 3}, {7, 3}, {7, 8}, {10, 8}, {10, 0}},
      {{{1, 1}, {2, 1}, {2, 2}, {1, 2}}, {{5, 1}, {6, 2}, {5, 2.5f}}, {{8, 4}, {9, 4}, {9, 7}, {8, 7}}}}},
    {"corners on a half-unit grid, many in a line",
     {{{7.5f, 0}, {6, 2}, {8, 5.5f}, {5.5f, 7.5f}, {2, 6}, {0, 8}, {-2.5f, 8}, {-5, 7}, {-5.5f, 4}, {-8, 2.5f},
       {-7, 0}, {-7.5f, -2.5f}, {-6, -4.5f}, {-3.5f, -5}, {-3, -8.5f}, {0, -6.5f}, {2, -6.5f}, {4, -5.5f},
       {7.5f, -5.5f}, {6, -2}},
      {{{2.25f, -1.5f}, {0.25f, -0.5f}, {0.25f, -2.75f}}, {{-1.5f, -0.75f}, {-2, -0.5f}, {-2, -1}}}}},
    {"a bridge in line with another hole's corner",
     {{{10, 0}, {8.5f, 2.5f}, {7, 5}, {5, 6.5f}, {2.5f, 6.5f}, {0.5f, 10}, {-2, 8.5f}, {-3.5f, 6.5f}, {-6, 5.5f},
       {-7, 3.5f}, {-8, 1}, {-7.5f, -1}, {-6, -3}, {-5, -4.5f}, {-4.5f, -7.5f}, {-2, -8.5f}, {0.5f, -8},
       {3, -7}, {4.5f, -6}, {6.5f, -4.5f}, {6, -2}},
      {{{-2.75f, 3.25f}, {-3, 3.5f}, {-3.25f, 3.5f}, {-3.5f, 3.25f}, {-3.25f, 2.75f}, {-3, 2.75f}},
       {{-0.5f, 3}, {-1.5f, 3.75f}, {-2.5f, 3}, {-1.5f, 2}}}}},
};

TEST_F(WalkableMapTest, AwkwardFloorsAreCutIntoGroundThatCoversThemExactlyAndHangsTogether) {
    for (const Floor& floor : kAwkwardFloors) {
        engine::LogCapture log;
        // Maps from earlier rounds stay in the world, but the checks go through this pointer and
        // not through the active map.
        auto* map = test::AddMap(world, {floor.area});
        EXPECT_TRUE(log.Lines().empty()) << floor.what;
        // The expected answer comes straight from the corners: inside the outline and outside each
        // hole. It does not depend on how the map cut the floor into pieces.
        auto ground = [&](Vec2 p) {
            bool inside = engine::nav::InsideOutline(floor.area.outline, p);
            for (const auto& hole : floor.area.holes) inside = inside && !engine::nav::InsideOutline(hole, p);
            return inside;
        };
        std::vector<Vec2> onGround;
        // The sweep from about -10 to 10 both ways takes in all three floors with some room around
        // them, so ground reaching past an outline is caught as well as gaps inside it.
        for (float x = -10.037f; x < 10; x += 0.1f) {  // off the corners' grid, so never on an edge
            for (float y = -10.061f; y < 10; y += 0.1f) {
                ASSERT_EQ(map->Contains({x, y}), ground({x, y})) << floor.what << " at " << x << ", " << y;
                if (ground({x, y})) onGround.push_back({x, y});
            }
        }
        ASSERT_FALSE(onGround.empty());
        // One island: every point reaches every other, over the ground.
        for (std::size_t i = 0; i < onGround.size(); i += 97) {
            // Every 97th ground point is tried, which keeps the path searches few. The first round
            // asks for a path from a point to itself, which must not be empty either.
            std::vector<Vec2> path = map->FindPath(onGround.front(), onGround[i]);
            ASSERT_FALSE(path.empty()) << floor.what << " to " << onGround[i].x << ", " << onGround[i].y;
            ExpectOnGround(*map, path);
        }
    }
}

TEST_F(WalkableMapTest, BrokenOutlinesAndHolesAreLeftOutWithAWarningNamingTheRoom) {
    engine::WalkableArea open{{{0, 0}, {4, 0}}, {}};
    // Three corners in a line enclose nothing, so this is reported as open, just like the outline
    // with two corners.
    engine::WalkableArea flat{{{0, 0}, {4, 0}, {8, 0}}, {}};
    // The first and third edges cross at (22, 2).
    engine::WalkableArea bowTie{{{20, 0}, {24, 4}, {24, 0}, {20, 4}}, {}};
    engine::WalkableArea notANumber{{{30, 0}, {kNaN, 0}, {34, 4}}, {}};
    // The last hole lies wholly within the kept one without their edges crossing, and still counts
    // as overlapping. Among holes that clash, the earlier one stays.
    engine::WalkableArea room{{{0, 10}, {10, 10}, {10, 16}, {0, 16}},
                              {{{2, 11}, {3, 11}, {3, 12}},           // kept
                               {{12, 11}, {13, 11}, {13, 12}},        // outside the room
                               {{9, 11}, {11, 11}, {11, 12}},         // through the wall
                               {{5, 11}, {6, 12}, {6, 11}, {5, 12}},  // crossing itself
                               {{2.2f, 11.1f}, {2.9f, 11.1f}, {2.9f, 11.8f}}}};  // on the kept one
    engine::LogCapture log;
    auto* map = test::AddMap(world, {open, flat, bowTie, notANumber, room}, "Room_3");
    // Numbers refer to positions in the lists as given, not among the survivors: the room is still
    // outline 4 though the four before it were dropped.
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              (std::vector<std::string>{
                  "WalkableMap on 'Room_3': outline 0 is open, left out",
                  "WalkableMap on 'Room_3': outline 1 is open, left out",
                  "WalkableMap on 'Room_3': outline 2 crosses itself, left out",
                  "WalkableMap on 'Room_3': outline 3 has a corner that is not a number, left out",
                  "WalkableMap on 'Room_3': hole 1 of outline 4 lies outside its outline, left out",
                  "WalkableMap on 'Room_3': hole 2 of outline 4 lies outside its outline, left out",
                  "WalkableMap on 'Room_3': hole 3 of outline 4 crosses itself, left out",
                  "WalkableMap on 'Room_3': hole 4 of outline 4 overlaps another hole, left out",
              }));
    // A bad hole costs only that hole, not its outline, so the room remains as the one island.
    EXPECT_EQ(map->IslandCount(), 1);
    EXPECT_FALSE(map->Contains({2.8f, 11.2f}));  // the kept hole
    EXPECT_TRUE(map->Contains({5.5f, 11.2f}));   // the crossed one is ground
    EXPECT_TRUE(map->Contains({9.5f, 11.5f}));
}

TEST_F(WalkableMapTest, ARoomTemplateSetsTheAreasAndAClosingCornerIsNoFault) {
    test::TempFolder root;
    // The first outline repeats its first corner at the end and the second does not; both forms
    // are accepted. The second also leaves out its holes, which means it has none.
    std::ofstream(root / "Room0.json") << R"({ "components": [ { "type": "WalkableMap", "areas": [
        { "outline": [[0, 0], [4, 0], [4, 4], [0, 4], [0, 0]], "holes": [ [[1, 1], [3, 1], [3, 3], [1, 3]] ] },
        { "outline": [[6, 0], [8, 0], [7, 2]] } ] } ] })";
    // Comes before Instantiate, since the template names its component by a type string that has
    // to be known by then.
    engine::RegisterNavComponents();
    engine::Resources::AddRoot(root.Path());
    engine::LogCapture log;
    engine::SceneObject* room = engine::Instantiate(engine::Resources::Load<engine::ObjectTemplate>("Room0"));
    // Resources are shared by the whole process, so they are reset before the assertions: a
    // failing ASSERT returns at once and would leave this folder as a root for later tests.
    engine::Resources::Reset();
    ASSERT_NE(room, nullptr);
    auto* map = room->GetComponent<engine::WalkableMap>();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
    EXPECT_EQ(map->IslandCount(), 2);
    EXPECT_TRUE(map->Contains({0.5f, 2}));
    EXPECT_FALSE(map->Contains({2, 2}));
    EXPECT_TRUE(map->Contains({7, 1}));
}

}  // namespace
