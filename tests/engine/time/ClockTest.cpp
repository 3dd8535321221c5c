/*
 * Drives a test world by frames of a chosen length in whole microseconds and checks the fixed
 * steps, capped frame time and counters that result.
 */
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "support/TestWorld.h"

namespace {

struct StepCounter : engine::Component {
    int steps = 0;
    float fixedDelta = 0;
    void FixedUpdate() override {
        ++steps;
        // Read during a fixed step, deltaTime gives that step's 0.02 s, not the length of the
        // frame.
        fixedDelta = engine::Time::deltaTime();
    }
};

TEST(ClockTest, FixedStepsFollowGameTimeNotTheFrameRate) {
    struct Case {
        engine::Ticks frameTicks;
        int frames;
        float scale;
        int steps;
    } cases[] = {
        {16'667, 60, 1.0f, 50},      // 60 Hz for a second
        {33'333, 30, 1.0f, 49},      // 30 Hz: 999,990 us, one step short of 50
        {5'000'000, 1, 1.0f, 16},    // a stall is capped at a third of a second
        {16'667, 60, 0.5f, 25},      // half speed
        {16'667, 60, 0.0f, 0},       // stopped
    };
    for (const Case& c : cases) {
        test::TestWorld t;
        auto* counter = t.Create("Counter")->AddComponent<StepCounter>();
        engine::Time::SetTimeScale(c.scale);
        t.Step(c.frames, c.frameTicks);
        EXPECT_EQ(counter->steps, c.steps) << c.frameTicks << " us x " << c.frames << " at " << c.scale;
        // At scale 0 no FixedUpdate ran, so fixedDelta still holds its initial 0.
        if (c.steps > 0) {
            EXPECT_FLOAT_EQ(counter->fixedDelta, 0.02f);
        }
    }
}

TEST(ClockTest, FrameTimeIsCappedAndCountedExactly) {
    test::TestWorld t;
    t.Step(1, 5'000'000);
    EXPECT_NEAR(engine::Time::deltaTime(), 1.0f / 3.0f, 1e-6);
    // The cap applies to game time; real time takes in the full 5 s.
    EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 5.0f, 1e-6);
    t.Step(3);
    EXPECT_EQ(engine::Time::frameCount(), 4);
    // Ticks are integers, so the sum is exact: 333,333 + 50,001 = 383,334.
    EXPECT_EQ(engine::Time::Clock().gameTicks, 333'333 + 3 * 16'667);
}

TEST(ClockTest, SecondsBecomeWholeTicksAndBadValuesBecomeZero) {
    EXPECT_EQ(engine::SecondsToTicks(0.02), 20'000);
    EXPECT_EQ(engine::SecondsToTicks(-1), 0);
    EXPECT_EQ(engine::SecondsToTicks(std::nan("")), 0);
    // 1e300 s is far beyond a 64-bit tick count; the result must stay positive, not wrap round.
    EXPECT_GT(engine::SecondsToTicks(1e300), 0);
}

}  // namespace
