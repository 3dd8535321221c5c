/*
 * Checks the keyframe curve on its own, without a world or scene. Most tests sample or edit one
 * hill-shaped curve whose tangents are flat, so the expected values can be worked out by hand.
 * They cover the keys themselves, the stretches between them, times outside the range, edits that
 * reorder keys, and infinite tangents.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/anim/Curve.h"

namespace {

using engine::Curve;
using engine::CurveWrap;
using engine::Keyframe;

// 0 at 0, 1 at 1, back to 0 at 2; flat at every key.
Curve Hill(CurveWrap wrap = CurveWrap::Clamp) { return Curve({{0, 0}, {1, 1}, {2, 0}}, wrap); }

TEST(Curve, GivesTheKeyValuesAtTheKeys) {
    const Curve c = Hill();
    EXPECT_FLOAT_EQ(c.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(1), 1);
    EXPECT_FLOAT_EQ(c.Evaluate(2), 0);
    EXPECT_FLOAT_EQ(c.LastKeyTime(), 2);
}

TEST(Curve, InterpolatesBetweenKeysAlongTheTangents) {
    struct Case {
        Curve curve;
        float time;
        float expected;
    };
    // A key lists time, value, in-tangent and out-tangent. Midway through a one-second span the
    // out-tangent adds an eighth of its slope and the in-tangent takes an eighth away: 3/8 less
    // 3/8 leaves the value at 1, and 2/8 gives 0.25.
    const Case cases[] = {
        {Hill(), 0.5f, 0.5f},                                // flat ends: the Hermite midpoint
        {Hill(), 0.25f, 0.15625f},                           // 3t^2 - 2t^3
        {Curve::Linear(0, 0, 1, 2), 0.25f, 0.5f},            // tangents along the line
        {Curve({{0, 1, 0, 3}, {1, 1, 3, 0}}), 0.5f, 1.0f},   // symmetric bulge cancels at the middle
        {Curve({{0, 0, 0, 2}, {1, 0, 0, 0}}), 0.5f, 0.25f},  // out-tangent 2 lifts the first half
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << "at " << c.time;
}

TEST(Curve, ClampedEndsHoldAndLoopingEndsStartOver) {
    const Curve clamped = Hill();
    EXPECT_FLOAT_EQ(clamped.Evaluate(-3), 0);
    EXPECT_FLOAT_EQ(clamped.Evaluate(7), 0);
    const Curve looping = Hill(CurveWrap::Loop);
    // The hill is 2 long, so 2.5 wraps back to 0.5, and -1.5 wraps forward to the same place.
    EXPECT_NEAR(looping.Evaluate(2.5f), looping.Evaluate(0.5f), 1e-6f);
    EXPECT_NEAR(looping.Evaluate(-1.5f), looping.Evaluate(0.5f), 1e-6f);
}

TEST(Curve, EditingKeepsKeysInTimeOrder) {
    Curve c = Hill();
    // AddKey returns the index where the key landed: 0.5 falls between the keys at 0 and 1, so 1.
    EXPECT_EQ(c.AddKey({0.5f, 5}), 1);
    // Moving the key to time 3 makes it the last, so its index changes from 1 to 3, and it is
    // removed by that new index.
    c.MoveKey(1, {3, 4});
    ASSERT_EQ(c.keys().size(), 4u);
    EXPECT_FLOAT_EQ(c.keys().back().time, 3);
    EXPECT_FLOAT_EQ(c.LastKeyTime(), 3);
    c.RemoveKey(3);
    EXPECT_FLOAT_EQ(c.LastKeyTime(), 2);
    c.RemoveKey(9);  // out of range: a warning, nothing else
    EXPECT_EQ(c.keys().size(), 3u);
}

TEST(Curve, AnInfiniteTangentHoldsTheValueUntilTheNextKey) {
    const float step = std::numeric_limits<float>::infinity();
    const Curve c({{0, 0, step, step}, {1, 1, step, step}});
    // Just before the second key the curve still holds the first value; at the key's exact time
    // the new value applies.
    EXPECT_FLOAT_EQ(c.Evaluate(0.99f), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(1), 1);
}

}  // namespace
