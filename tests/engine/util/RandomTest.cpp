/*
 * Controls the static Random generator through Seed, Script and StaticState::ResetAll and checks
 * what it draws. Scripted values are used first, and the seeded generator answers once none is
 * left. Integer ranges leave out their upper bound, while float ranges include it. The generator
 * is shared, so the fixture seeds it before each test and resets it afterwards. The fixed seed
 * also makes the statistical checks repeatable: they see the same numbers in each run.
 */
#include "engine/util/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <vector>

#include "engine/util/Log.h"
#include "engine/util/Services.h"

namespace engine {
namespace {

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { Random::Seed(12345); }
    void TearDown() override { StaticState::ResetAll(); }
};

struct IntRangeCase {
    int a, b;
};

TEST_F(RandomTest, IntRangeStaysInsideAndReachesBothEnds) {
    const IntRangeCase cases[] = {
        {0, 1}, {5, 5}, {7, 3}, {-3, 4}, {INT_MAX - 1, INT_MAX}, {INT_MIN, INT_MIN + 1}, {INT_MIN, INT_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.a << ", " << c.b << ")");
        // The upper bound is excluded, so (-3, 4) yields -3 to 3. An empty or reversed range, such
        // as (5, 5) or (7, 3), yields its first argument.
        const int lo = c.a, hi = c.b > c.a ? c.b - 1 : c.a;
        int seenMin = INT_MAX, seenMax = INT_MIN;
        for (int i = 0; i < 2000; ++i) {
            const int v = Random::Range(c.a, c.b);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            seenMin = std::min(seenMin, v);
            seenMax = std::max(seenMax, v);
        }
        // The width is taken in 64 bits because it overflows an int for the full range. Small
        // ranges are practically certain to show both ends in 2000 draws; the full range is not,
        // so there the signs are checked instead.
        if (std::int64_t{hi} - lo < 10) {
            EXPECT_EQ(seenMin, lo);
            EXPECT_EQ(seenMax, hi);
        } else {
            EXPECT_LT(seenMin, 0);  // the full int range is drawn from both halves
            EXPECT_GT(seenMax, 0);
        }
    }
}

TEST_F(RandomTest, SmallIntRangeIsUniform) {
    std::map<int, int> counts;
    for (int i = 0; i < 70000; ++i) ++counts[Random::Range(-3, 4)];
    ASSERT_EQ(counts.size(), 7u);
    // 70000 draws over 7 values give 10000 each, with a standard deviation near 93, so a margin of
    // 500 is more than five deviations.
    for (const auto& [value, count] : counts) EXPECT_NEAR(count, 10000, 500) << value;
}

// Mixes the kinds of draw in one sequence. A circle point uses a varying number of draws, because
// points outside the disc are repeated, so equal sequences also show that the generator stayed in
// step.
std::vector<float> MixedDraws() {
    std::vector<float> draws;
    for (int i = 0; i < 10; ++i) {
        draws.push_back(static_cast<float>(Random::Range(0, 1000)));
        draws.push_back(Random::Range(-5.0f, 5.0f));
        draws.push_back(Random::InsideUnitCircle().x);
    }
    return draws;
}

TEST_F(RandomTest, SeedReproducesTheSequenceAndResetRestartsIt) {
    Random::Seed(7);
    const std::vector<float> first = MixedDraws();
    Random::Seed(7);
    EXPECT_EQ(MixedDraws(), first);
    StaticState::ResetAll();
    // After the reset the sequence starts over as seeded with 7, although draws had been taken
    // since.
    EXPECT_EQ(MixedDraws(), first);
    Random::Seed(8);
    EXPECT_NE(MixedDraws(), first);
}

// Our own mapping over the standard engine: these rolls are the same with every standard library.
TEST_F(RandomTest, SeededRollsArePinned) {
    Random::Seed(2024);
    std::vector<int> rolls;
    for (int i = 0; i < 8; ++i) rolls.push_back(Random::Range(0, 100));
    // The standard fixes the output of its engines but not that of its distributions, so switching
    // to std::uniform_int_distribution could change these numbers between libraries.
    EXPECT_EQ(rolls, (std::vector<int>{61, 79, 26, 33, 0, 14, 93, 56}));
}

TEST_F(RandomTest, FloatRangeIncludesBothEnds) {
    // a + (b - a) * 1 misses b for all but the first two.
    const std::pair<float, float> cases[] = {{-3.7f, 3.7f}, {5.0f, -5.0f}, {3.3f, 0.7f}, {-2.2f, 1e-4f}, {1e7f, 1e-3f}};
    for (const auto& [a, b] : cases) {
        // For a float range a scripted value is a position, 0 for the first bound and 1 for the
        // second. For an integer range it is the result itself.
        Random::Script({0.0f, 1.0f});
        EXPECT_EQ(Random::Range(a, b), a);
        EXPECT_EQ(Random::Range(a, b), b);
    }
    for (int i = 0; i < 10000; ++i) {
        const float v = Random::Range(2.0f, 3.0f);
        ASSERT_TRUE(v >= 2.0f && v <= 3.0f) << v;
        const float u = Random::Value();
        ASSERT_TRUE(u >= 0.0f && u <= 1.0f) << u;
    }
}

TEST_F(RandomTest, ScriptedDrawsAnswerInOrderThenTheGeneratorTakesOver) {
    Random::Script({2, 0.25f, 2, 0});
    EXPECT_EQ(Random::Value(), 0.25f);
    EXPECT_EQ(Random::Range(0, 3), 2);
    EXPECT_EQ(Random::Range(0, 3), 2);
    EXPECT_EQ(Random::Range(0, 3), 0);

    Random::Seed(99);
    const int fromGenerator = Random::Range(0, 1000000);
    Random::Seed(99);
    Random::Script({5});
    EXPECT_EQ(Random::Range(0, 10), 5);
    EXPECT_EQ(Random::Range(0, 1000000), fromGenerator);  // scripted draws leave the generator alone
}

TEST_F(RandomTest, ScriptedDrawsOutsideTheRangeAreBroughtInWithAWarning) {
    LogCapture log;
    // 9 becomes 4, the last integer in [0, 5). Range(3, 3) can give nothing but 3, so -1 becomes
    // 3, and Value() cuts 1.5 to 1. Each correction logs its own warning.
    Random::Script({9, -1, 1.5f});
    EXPECT_EQ(Random::Range(0, 5), 4);
    EXPECT_EQ(Random::Range(3, 3), 3);
    EXPECT_EQ(Random::Value(), 1.0f);
    EXPECT_TRUE(log.Contains("Random: scripted draw 9 is outside [0, 5), using 4"));
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 3u);
}

TEST_F(RandomTest, PointsInsideTheUnitCircleAndSphereAreUniform) {
    int nearCircle = 0, nearSphere = 0;
    // At this count the share of disc points has a standard deviation near 0.003, so the margin of
    // 0.015 is about five of them. Drawing the radius uniformly would put half of the points in
    // the inner part and fail.
    const int samples = 20000;
    for (int i = 0; i < samples; ++i) {
        const float circle = Random::InsideUnitCircle().Length();
        const float sphere = Random::InsideUnitSphere().Length();
        ASSERT_LE(circle, 1.0f);
        ASSERT_LE(sphere, 1.0f);
        nearCircle += circle <= 0.5f;
        nearSphere += sphere <= 0.5f;
    }
    // The inner half radius holds a quarter of the disc and an eighth of the ball.
    EXPECT_NEAR(nearCircle / double(samples), 0.25, 0.015);
    EXPECT_NEAR(nearSphere / double(samples), 0.125, 0.015);
}

TEST_F(RandomTest, ScriptedCirclePointSkipsDrawsOutsideTheDisc) {
    // Each coordinate is 2u - 1, so the draws 1 and 0.5 give (1, 0). The next pair gives (1, 1),
    // of length 1.41, and is dropped; 0.25 and 0.5 then give (-0.5, 0).
    Random::Script({1.0f, 0.5f, 1.0f, 1.0f, 0.25f, 0.5f});
    EXPECT_EQ(Random::InsideUnitCircle(), (Vec2{1.0f, 0.0f}));
    EXPECT_EQ(Random::InsideUnitCircle(), (Vec2{-0.5f, 0.0f}));  // the corner (1, 1) was drawn again
}

}  // namespace
}  // namespace engine
