/*
 * Checks the order of work within a frame, the game clock and the ways a game ends. A recording
 * display and an updating component write into one shared journal, so calls made by different
 * objects can be compared as a single ordered list. The frame length is fixed at 20,000 ticks,
 * which lets the tests count frames exactly; the headless display's own lengths are tested apart
 * from the loop.
 */
#include "app/FrameLoop.h"

#include <gtest/gtest.h>

#include "app/HeadlessDisplay.h"
#include "support/TestWorld.h"

namespace {

using Journal = std::vector<std::string>;

// Notes what the loop asks of it; closes the window when told to.
class RecordingDisplay final : public app::Display {
public:
    explicit RecordingDisplay(Journal& journal) : journal(journal) {}
    void PumpEvents(engine::World& world) override {
        journal.push_back("events");
        if (closeOnNextEvents) world.RequestQuit();
    }
    void Render() override { journal.push_back("render"); }
    void Present() override { journal.push_back("present"); }
    engine::Ticks NextFrameTicks() override { return 20'000; }
    bool closeOnNextEvents = false;

private:
    Journal& journal;
};

struct UpdateNoter : engine::Component {
    Journal* journal = nullptr;
    void Update() override { journal->push_back("update"); }
};

class FrameLoopTest : public ::testing::Test {
protected:
    FrameLoopTest() { t.Create("Noter")->AddComponent<UpdateNoter>()->journal = &journal; }
    // The order of these members matters: the display takes a reference to the journal, and the
    // loop is handed the world and the display, so each is built after what it uses.
    Journal journal;
    test::TestWorld t;
    RecordingDisplay display{journal};
    app::FrameLoop loop{t.world, display};
};

TEST(HeadlessDisplayTest, SixtyFramesAreExactlyOneSecond) {
    app::HeadlessDisplay display;
    for (int second = 0; second < 3; ++second) {
        engine::Ticks total = 0;
        for (int frame = 0; frame < 60; ++frame) {
            const engine::Ticks ticks = display.NextFrameTicks();
            // A second does not divide evenly by 60, so the lengths differ by one tick: forty
            // frames of 16,667 and twenty of 16,666 make 1,000,000.
            EXPECT_TRUE(ticks == 16'666 || ticks == 16'667) << ticks;
            total += ticks;
        }
        EXPECT_EQ(total, engine::kTicksPerSecond);
    }
}

TEST_F(FrameLoopTest, EachFramePumpsEventsThenUpdatesThenRendersAndPresents) {
    EXPECT_TRUE(loop.StepFrames(2));
    EXPECT_EQ(journal, (Journal{"events", "update", "render", "present", "events", "update", "render", "present"}));
    EXPECT_EQ(t.world.clock().gameTicks, 40'000);
    EXPECT_EQ(loop.framesRun(), 2);
}

TEST_F(FrameLoopTest, AClosedWindowEndsTheGameBeforeTheFrame) {
    display.closeOnNextEvents = true;
    EXPECT_FALSE(loop.Step());
    // The quit request is noticed right after the events, so nothing is updated or drawn and the
    // frame is not counted.
    EXPECT_EQ(journal, Journal{"events"});
    EXPECT_TRUE(loop.ending());
    EXPECT_FALSE(loop.Step());
    EXPECT_EQ(loop.framesRun(), 0);
}

TEST_F(FrameLoopTest, TheFrameLimitEndsTheGame) {
    loop.LimitFrames(3);
    EXPECT_FALSE(loop.StepFrames(5));
    EXPECT_EQ(loop.framesRun(), 3);
    EXPECT_TRUE(loop.ending());
    // Once the limit has ended the game, stepping by time runs no further frame either.
    EXPECT_FALSE(loop.StepSeconds(1));
    EXPECT_EQ(t.world.clock().frameCount, 3);
}

TEST_F(FrameLoopTest, QuitEndsTheGameAfterTheCurrentFrame) {
    EXPECT_TRUE(loop.Step());
    loop.Quit();
    EXPECT_FALSE(loop.Step());
    EXPECT_EQ(loop.framesRun(), 1);
}

TEST_F(FrameLoopTest, StepSecondsStopsAtTheFirstFrameThatReachesTheTime) {
    // Two frames reach only 40 ms, so a third is needed. The next call measures from there: 40 ms
    // is met exactly by two more frames, five in all.
    EXPECT_TRUE(loop.StepSeconds(0.05));  // 20 ms frames
    EXPECT_EQ(loop.framesRun(), 3);
    EXPECT_TRUE(loop.StepSeconds(0.04));
    EXPECT_EQ(loop.framesRun(), 5);
}

}  // namespace
