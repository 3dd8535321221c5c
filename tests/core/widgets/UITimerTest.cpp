/*
 * Checks UITimer, which writes the time left until an end date on a label and calls TimerFinished
 * once after it. The end date is measured on the harness's trusted clock, which the tests advance
 * themselves, apart from the frames. Run moves both together, so the countdown and the timer's own
 * delay stay in step.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/widgets/UITimer.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/TimeSpan.h"
#include "engine/ui/Label.h"
#include "support/Harness.h"

namespace {

class Countdown : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneObject* object = h.Create("NextClaim");
        label = object->AddComponent<engine::Label>();
        label->SetText("idle");
        timer = object->AddComponent<UITimer>();
        timer->TimerFinished = [this] {
            ++finished;
            // Taken from the same clock as the end date, so that the lateness can be measured by
            // subtraction.
            finishedAt = h.trustedClock().Now();
        };
        h.Step();
    }
    // Frames of 1/60 s with the trusted clock keeping pace.
    void Run(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            h.trustedClock().Advance(1.0 / 60);
            h.Step();
        }
    }
    engine::DateTime Now() { return h.trustedClock().Now(); }

    test::Harness h;
    engine::Label* label = nullptr;
    UITimer* timer = nullptr;
    int finished = 0;
    engine::DateTime finishedAt;
};

TEST_F(Countdown, TheTimeLeftShowsHoursMinutesAndSecondsOfTwoDigitsWithoutDays) {
    struct Case {
        double seconds;
        const char* shown;
    };
    // Fractions are cut off, not rounded, so 59.9 shows 59. 93784 s is one day and 02:03:04, and
    // the day is dropped.
    for (const Case& c : {Case{3723.7, "01:02:03"}, Case{93784, "02:03:04"}, Case{10, "00:00:10"}, Case{9, "00:00:09"},
                          Case{59.9, "00:00:59"}, Case{0.5, "00:00:00"}, Case{0, "00:00:00"}, Case{-1, "00:00:00"}}) {
        timer->DrawTimeLeft(engine::TimeSpan::FromSeconds(c.seconds));
        EXPECT_EQ(label->text(), c.shown) << c.seconds << " s; a negative span leaves the last text";
    }
    EXPECT_EQ(UITimer::FixSingleNumber(7), "07");
    EXPECT_EQ(UITimer::FixSingleNumber(23), "23");
}

TEST_F(Countdown, IdleUntilInjectedThenCountsAndCallsBackBetweenPointFourAndPointEightSecondsLate) {
    Run(1);
    EXPECT_EQ(label->text(), "idle");
    const engine::DateTime end = Now().AddSeconds(2);
    timer->InjectDate(end);
    // This frame does not advance the trusted clock, so the full two seconds are still left.
    h.Step();
    EXPECT_EQ(label->text(), "00:00:02");
    // Stops 0.3 s after the end, before the earliest callback; the next second goes beyond the
    // latest one.
    Run(2.3);
    EXPECT_EQ(finished, 0);
    Run(1);
    ASSERT_EQ(finished, 1);
    EXPECT_EQ(label->text(), "");
    const double late = (finishedAt - end).TotalSeconds();
    // One frame of slack on either side, since the clock moves in steps of 1/60 s.
    EXPECT_GE(late, 0.4 - 1.0 / 60);
    EXPECT_LE(late, 0.8 + 1.0 / 60);
    Run(2);
    EXPECT_EQ(finished, 1) << "once";
}

TEST_F(Countdown, ANewEndTimeReplacesTheCountUnderWay) {
    timer->InjectDate(Now().AddSeconds(1));
    Run(0.5);
    timer->InjectDate(Now().AddSeconds(3600));
    // The first end date passes during this run without a callback, and 3600 - 3 = 3597 s shows as
    // 00:59:57.
    Run(3);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(label->text(), "00:59:57");
}

TEST_F(Countdown, OnTimeOnlyAfterTheEndItself) {
    // Now equal to the end does not count as past it; a microsecond more does.
    timer->EndTime = Now();
    EXPECT_FALSE(timer->OnTime());
    h.trustedClock().Advance(0.000001);
    EXPECT_TRUE(timer->OnTime());
}

}  // namespace
