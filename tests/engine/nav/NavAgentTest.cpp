/*
 * Walks a pet over a floor with a sofa-shaped hole and checks both what its agent announces and
 * where the pet stands. The constructor ties the agent's three signals to the journal, where each
 * entry carries the frame number at which it was heard, so timing and order can be compared as
 * plain strings. Tests set a destination, advance the world, then read journal and position.
 * Frames have to be advanced through the fixture's Step: stepping the world directly would leave
 * the frame counter behind.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "NavFixture.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/SceneObject.h"

namespace {

using engine::Vec2;

// A walking pet on the living room floor, its news written into a journal.
class NavAgentTest : public ::testing::Test {
protected:
    NavAgentTest() {
        map = test::AddMap(world, test::RoomWithSofaAndBalcony());
        pet = world.Create("Pet");
        pet->transform().SetPosition({2, 3});
        agent = pet->AddComponent<engine::NavAgent>();
        agent->speed = 3;
        agent->arrivalDistance = 0.1f;
        agent->Listen(agent->navigationStarted, [this] { Note("started"); });
        agent->Listen(agent->destinationReached, [this] { Note("reached"); });
        agent->Listen(agent->destinationInvalid, [this] { Note("invalid"); });
    }
    // An entry noted before the first Step would read "0:...", so "1:started" proves that the news
    // came from an update and not from inside SetDestination.
    void Note(const char* news) { journal.push_back(std::to_string(frame) + ":" + news); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            world.Step();
        }
    }
    // Steps until the journal grows or `frames` pass.
    void StepUntilNews(int frames = 600) {
        // Compares sizes, not contents, so clearing the journal beforehand is not needed. Running
        // out of frames is silent; callers find out from their own checks on the journal.
        std::size_t before = journal.size();
        for (int i = 0; i < frames && journal.size() == before; ++i) Step();
    }
    Vec2 position() const { return pet->transform().position(); }

    test::TestWorld world;
    engine::WalkableMap* map = nullptr;
    engine::SceneObject* pet = nullptr;
    engine::NavAgent* agent = nullptr;
    std::vector<std::string> journal;
    int frame = 0;
};

TEST_F(NavAgentTest, AWalkIsStartedNextUpdateAndReachedOnceNearTheDestinationRoundTheSofa) {
    agent->SetDestination({8, 3});
    EXPECT_TRUE(journal.empty());  // nothing from inside SetDestination
    EXPECT_TRUE(agent->HasPath());
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"1:started"}));
    EXPECT_EQ(position(), (Vec2{2, 3}));  // the walk begins the update after
    // Arrival drops the path, which ends the loop; the frame limit keeps a walker that gets stuck
    // from hanging the test.
    while (agent->HasPath() && frame < 600) {
        Step();
        ASSERT_TRUE(map->Contains(position())) << "frame " << frame;
    }
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[1], std::to_string(frame) + ":reached");
    EXPECT_LE(Vec2::Distance(position(), {8, 3}), 0.1f + 1e-4f);
    // About the length of the way round at 3 a second, 60 frames a second.
    float around = Vec2::Distance({2, 3}, {4, 5}) + 2 + Vec2::Distance({6, 5}, {8, 3}) - 0.1f;
    // One frame is taken off because the first update only announces the start. The way round is
    // 2.83 + 2 + 2.83 - 0.1 = 7.56 units, about 151 frames at 3 units a second.
    EXPECT_NEAR(frame - 1, around / 3 * 60, 2);
    Step(30);
    EXPECT_EQ(journal.size(), 2u);
    // With no path left, the next path point is the walker's own position.
    EXPECT_EQ(agent->NextPathPoint(), position());
}

TEST_F(NavAgentTest, DestinationsItCannotReachAreInvalidNextUpdateAndItStaysPut) {
    struct Case {
        const char* what;
        Vec2 destination;
    } cases[] = {
        {"the sofa", {5, 3}},
        {"outside", {20, 20}},
        {"the balcony, another island", {13, 1}},
        {"not a number", {std::numeric_limits<float>::quiet_NaN(), 2}},
    };
    for (const Case& c : cases) {
        journal.clear();
        agent->SetDestination(c.destination);
        EXPECT_TRUE(journal.empty()) << c.what;
        EXPECT_FALSE(agent->HasPath()) << c.what;
        Step(3);
        // Three updates have passed, so frame - 2 is the first of them: "1:invalid" for the first
        // case, "4:invalid" for the second. A single entry also shows that the refusal is not
        // repeated.
        EXPECT_EQ(journal, (std::vector<std::string>{std::to_string(frame - 2) + ":invalid"})) << c.what;
        EXPECT_EQ(position(), (Vec2{2, 3})) << c.what;
    }
}

TEST_F(NavAgentTest, WithoutAMapEveryDestinationIsInvalid) {
    map->object().SetActive(false);
    // The spot is good floor left of the sofa, so only the missing map can make it invalid.
    agent->SetDestination({3, 3});
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"1:invalid"}));
}

TEST_F(NavAgentTest, ItWalksTheRoomsMapOrTheOneItIsGiven) {
    // A room loaded later, its floor far away: walkers without a map of their own follow it.
    engine::WalkableArea farFloor{{{100, 0}, {110, 0}, {110, 10}, {100, 10}}, {}};
    // Adding this map makes it the active one. The pet's destination lies on the first map but far
    // from this floor, hence the refusal below.
    auto* later = test::AddMap(world, {farFloor}, "Room_1");
    EXPECT_EQ(engine::WalkableMap::Active(), later);
    agent->SetDestination({3, 3});
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"1:invalid"}));

    // A map set on the agent takes precedence over the active one, so the same destination is now
    // accepted.
    agent->map = engine::RefTo(map);
    agent->SetDestination({3, 3});
    Step();
    EXPECT_EQ(journal.back(), "2:started");
}

TEST_F(NavAgentTest, StopIsSilentAndLeavesThePetWhereItStands) {
    agent->SetDestination({8, 3});
    agent->Stop();
    Step(5);
    EXPECT_TRUE(journal.empty());  // not even the start

    // Five silent updates have gone by, so this start falls in frame 6. Ten updates cover less
    // than half a unit of a walk of over two, so Stop catches the pet under way.
    agent->SetDestination({1, 5});
    Step(10);
    agent->Stop();
    Vec2 stoppedAt = position();
    Step(120);
    EXPECT_EQ(journal, (std::vector<std::string>{"6:started"}));
    EXPECT_EQ(position(), stoppedAt);
}

TEST_F(NavAgentTest, ANewDestinationReplacesTheWalkUnderWay) {
    agent->SetDestination({8, 3});
    Step(10);
    agent->SetDestination({1, 1});
    StepUntilNews();
    StepUntilNews();
    // The arrival frame is left open by comparing the last entry with itself; its text is checked
    // on the next line. The list still fixes that there are three entries and that the first walk
    // ended without news.
    EXPECT_EQ(journal, (std::vector<std::string>{"1:started", "11:started", journal.back()}));
    EXPECT_NE(journal.back().find("reached"), std::string::npos);
    EXPECT_LE(Vec2::Distance(position(), {1, 1}), 0.1f + 1e-4f);
}

TEST_F(NavAgentTest, AWalkerSentOnAgainOnArrivalTakesItsNewsOneUpdateAtATime) {
    // A pet whose mind picks the next spot the moment it arrives, here the spot it stands on.
    int depth = 0;
    // Stays at 1 only if no news is raised while sendOn is still running. A start announced from
    // inside SetDestination would find depth at 1 and record 2.
    int deepest = 0;
    auto sendOn = [&] {
        ++depth;
        deepest = std::max(deepest, depth);
        agent->SetDestination(position());
        --depth;
    };
    agent->Listen(agent->destinationReached, sendOn);
    agent->Listen(agent->navigationStarted, [&] { deepest = std::max(deepest, depth + 1); });
    // Only 0.05 away, inside the arrival distance of 0.1, so a round takes two updates: one to
    // start, one to arrive. Six updates make three rounds.
    agent->SetDestination({2.05f, 3});
    Step(6);
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"1:started", "2:reached", "3:started", "4:reached", "5:started",
                                                 "6:reached"}));
}

TEST_F(NavAgentTest, ItMovesThePetOnlyWhileWalkingSoAJumpBetweenWalksStands) {
    agent->SetDestination({1, 3});
    StepUntilNews();
    StepUntilNews();
    ASSERT_EQ(journal.size(), 2u);
    pet->transform().SetPosition({5, 3});  // jumped up onto the sofa
    Step(30);
    EXPECT_EQ(position(), (Vec2{5, 3}));

    // Walking off again starts by stepping down onto the floor's nearest edge.
    agent->SetDestination({5, 0.5f});
    Step();
    Vec2 firstStep = agent->NextPathPoint();
    EXPECT_TRUE(map->Contains(firstStep));
    // The pet stands at the middle of the sofa, 1 from its left and right edges and 2 from the
    // other two, so the nearest floor is exactly 1 away.
    EXPECT_NEAR(Vec2::Distance(firstStep, {5, 3}), 1.0f, 1e-4f);
    // The start was already noted in the single Step above, so the next news is the arrival.
    StepUntilNews();
    EXPECT_LE(Vec2::Distance(position(), {5, 0.5f}), 0.1f + 1e-4f);
}

}  // namespace
