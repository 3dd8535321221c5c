/*
 * Pins the numeric helpers where plain C++ arithmetic would be undefined, wrap or lose the exact
 * result: reversed bounds, floats that no int can hold, integer overflow, division by zero and
 * vectors of zero length. Results are mostly compared with exact equality, so rewriting a formula
 * in an algebraically equal form can still break a test.
 */
#include "engine/util/Math.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

TEST(MathTest, ClampTakesTheLowerBoundFirstEvenWhenItIsAboveTheUpper) {
    struct Case {
        float v, lo, hi, expected;
    };
    // With bounds 10 and 0, the value 5 is below the lower bound and gives 10, with no second
    // check against the upper. 15 passes the lower bound, exceeds the upper and gives 0.
    const Case cases[] = {
        {5, 0, 10, 5}, {-1, 0, 10, 0}, {11, 0, 10, 10}, {5, 10, 0, 10}, {-5, 10, 0, 10}, {15, 10, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Clamp(c.v, c.lo, c.hi), c.expected) << c.v << " in [" << c.lo << ", " << c.hi << "]";
        EXPECT_EQ(Clamp(int(c.v), int(c.lo), int(c.hi)), int(c.expected));
    }
}

TEST(MathTest, LerpAndInverseLerpClampAndStayExact) {
    // Computing a + (b - a) * t can land next to b at t = 1 because of rounding; the end has to be
    // hit exactly.
    EXPECT_EQ(Lerp(0.1f, 0.7f, 1.0f), 0.7f);
    EXPECT_EQ(Lerp(1.0f, 3.0f, 2.0f), 3.0f);
    EXPECT_EQ(Lerp(1.0f, 3.0f, -1.0f), 1.0f);
    EXPECT_EQ(Lerp(1.0f, 3.0f, 0.25f), 1.5f);

    // Equal bounds would mean dividing by zero, so the answer is fixed at 0.
    EXPECT_EQ(InverseLerp(2, 2, 5), 0.0f);
    EXPECT_EQ(InverseLerp(0, 10, 5), 0.5f);
    EXPECT_EQ(InverseLerp(0, 10, -5), 0.0f);
    EXPECT_EQ(InverseLerp(0, 10, 20), 1.0f);
    // Bounds may run downwards: (2.5 - 10) / (0 - 10) = 0.75.
    EXPECT_EQ(InverseLerp(10, 0, 2.5f), 0.75f);
}

TEST(MathTest, FloatToIntConversionsNeverLeaveIntRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        int (*convert)(float);
        float v;
        int expected;
    };
    // Ties go to the even neighbour, so 0.5 gives 0 while 1.5 and 2.5 both give 2. NaN becomes 0
    // and values out of range stop at INT_MIN or INT_MAX, since a plain cast of either is
    // undefined behaviour.
    const Case cases[] = {
        {RoundToInt, 0.5f, 0},    {RoundToInt, 1.5f, 2},        {RoundToInt, 2.5f, 2},
        {RoundToInt, 3.5f, 4},    {RoundToInt, -0.5f, 0},       {RoundToInt, -1.5f, -2},
        {RoundToInt, -2.5f, -2},  {RoundToInt, 2.4999f, 2},     {RoundToInt, 2.5001f, 3},
        {RoundToInt, nan, 0},     {RoundToInt, 1e10f, INT_MAX}, {FloatToInt, -7.9f, -7},
        {FloatToInt, nan, 0},     {FloatToInt, inf, INT_MAX},   {FloatToInt, -inf, INT_MIN},
        {FloatToInt, 3e9f, INT_MAX}, {FloatToInt, -3e9f, INT_MIN}, {FloatToInt, -2147483648.0f, INT_MIN},
        {FloatToInt, 2147483520.0f, 2147483520},  // the largest float below 2^31
        {FloorToInt, -0.5f, -1},  {FloorToInt, nan, 0},         {CeilToInt, -0.5f, 0},
        {CeilToInt, 1e20f, INT_MAX}, {FloorToInt, -1e20f, INT_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(c.convert(c.v), c.expected) << c.v;
}

TEST(MathTest, SaturatingArithmeticStopsAtTheLimits) {
    struct Case {
        int a, b, sum, difference;
    };
    // 0 - INT_MIN is 2^31, one more than INT_MAX. Subtraction therefore cannot be done by negating
    // b and adding, because INT_MIN has no positive counterpart.
    const Case cases[] = {
        {2, 3, 5, -1},
        {INT_MAX, 1, INT_MAX, INT_MAX - 1},
        {INT_MIN, -1, INT_MIN, INT_MIN + 1},
        {INT_MIN, 1, INT_MIN + 1, INT_MIN},
        {INT_MAX, -1, INT_MAX - 1, INT_MAX},
        {0, INT_MIN, INT_MIN, INT_MAX},
        {INT_MAX, INT_MIN, -1, INT_MAX},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(SaturatingSub(c.a, c.b), c.difference) << c.a << " - " << c.b;
    }
    EXPECT_EQ(SaturatingAdd<std::int64_t>(INT64_MAX, 5), INT64_MAX);
    // The lower limit of an unsigned type is 0, where plain subtraction would wrap to a huge
    // number.
    EXPECT_EQ(SaturatingSub(3u, 5u), 0u);
}

TEST(MathTest, ModuloAndIndexAreGuardedForEmptyListsAndNegativeIds) {
    EXPECT_EQ(SafeMod(7, 3), 1);
    // The result keeps the sign of the dividend, as % does, so a negative id still gives a
    // negative number that cannot serve as an index.
    EXPECT_EQ(SafeMod(-7, 3), -1);
    EXPECT_EQ(SafeMod(5, 0), 0);
    // The remainder is 0, but plain % is undefined here because the quotient 2^31 does not fit an
    // int.
    EXPECT_EQ(SafeMod(INT_MIN, -1), 0);

    EXPECT_EQ(SafeIndex(0, 0), std::nullopt);
    EXPECT_EQ(SafeIndex(3, -1), std::nullopt);
    EXPECT_EQ(SafeIndex(3, 3), std::nullopt);
    EXPECT_EQ(SafeIndex(3, 2), std::optional<std::size_t>(2));
}

TEST(MathTest, ApproximatelyMoveTowardsAndSmoothStep) {
    EXPECT_TRUE(Approximately(1.0f, 1.0000001f));
    EXPECT_TRUE(Approximately(0.0f, 5e-7f));
    // The tolerance grows with the values: a gap of 0.5 passes at a million, while 1e-5 is too
    // much next to zero.
    EXPECT_TRUE(Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Approximately(0.0f, 1e-5f));
    EXPECT_FALSE(Approximately(1.0f, 1.001f));

    EXPECT_EQ(MoveTowards(0, 10, 3), 3);
    EXPECT_EQ(MoveTowards(10, 0, 3), 7);
    EXPECT_EQ(MoveTowards(0, 10, 20), 10);

    EXPECT_EQ(SmoothStep(0, 10, 0.5f), 5);
    // t * t * (3 - 2t) at 0.25 is 0.0625 * 2.5 = 0.15625.
    EXPECT_EQ(SmoothStep(0, 1, 0.25f), 0.15625f);
    EXPECT_EQ(SmoothStep(0, 10, -1), 0);
    EXPECT_EQ(SmoothStep(0, 10, 2), 10);
}

TEST(MathTest, VectorsNormaliseWithoutNaN) {
    EXPECT_EQ((Vec2{3, 4}).Length(), 5.0f);
    EXPECT_EQ((Vec2{3, 4}).Normalized(), (Vec2{0.6f, 0.8f}));
    // A zero vector has no direction; dividing by its length would give NaN, so it stays zero.
    EXPECT_EQ(Vec2{}.Normalized(), Vec2{});
    EXPECT_EQ(Vec2::Distance({1, 1}, {4, 5}), 5.0f);
    EXPECT_EQ(Vec2::Dot({1, 2}, {3, -4}), -5.0f);
    EXPECT_EQ(Vec2::Lerp({0, 0}, {2, 4}, 2.0f), (Vec2{2, 4}));
    EXPECT_EQ((Vec3{1, 2, 2}).Length(), 3.0f);
}

TEST(MathTest, ColorFromHexText) {
    EXPECT_EQ(Color::FromHex("#FF0000"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(Color::FromHex("#00ff0080"), (Color{0, 1, 0, 128 / 255.0f}));
    // The entries with a sign or a space have the right length, but parsers such as strtol would
    // accept those characters, so each digit has to be checked.
    for (const char* bad : {"FF0000", "#FF00", "#GG0000", "#FF0000F", "", "#", "#+F0000", "#-F0000", "#FF 000"}) {
        EXPECT_EQ(Color::FromHex(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(Color::Lerp({0, 0, 0, 0}, {1, 0.5f, 0, 1}, 0.5f), (Color{0.5f, 0.25f, 0, 0.5f}));
}

}  // namespace
}  // namespace engine
