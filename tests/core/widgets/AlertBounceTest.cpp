/*
 * Checks that the looper replays a badge's bounce at a steady interval. The looper drives a
 * TweenCaller, which plays the tween; the tests step frames and record when that tween goes from
 * still to playing. Unlocking and a missing tween are covered the same way, by counting bounces
 * over a stretch of game time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/widgets/TweenCaller.h"
#include "core/widgets/TweenLooper.h"
#include "engine/anim/TweenAnimation.h"
#include "engine/time/Time.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"
#include "support/TestWorld.h"

namespace {

class AlertBounce : public ::testing::Test {
protected:
    AlertBounce() {
        engine::StaticState::ResetAll();
        badge = world.Create("Alert");
        pop = badge->AddComponent<engine::TweenAnimation>();
        pop->endValue = {1.3f, 1.3f};
        pop->settings.duration = 0.05f;
        auto* caller = badge->AddComponent<TweenCaller>();
        caller->tweens.push_back(engine::RefTo(pop));
        looper = badge->AddComponent<TweenLooper>();
        looper->tween = engine::RefTo(caller);
    }
    ~AlertBounce() override { engine::StaticState::ResetAll(); }

    // The game times at which a bounce started, over `seconds`.
    std::vector<float> Bounces(float seconds) {
        std::vector<float> starts;
        bool was = false;
        // Counts 60 steps to a second; a fraction of a frame is cut off.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            world.Step();
            // A bounce of 0.05 s spans several frames, so it counts only on the first one where
            // the tween plays.
            if (pop->playing() && !was) starts.push_back(engine::Time::time());
            was = pop->playing();
        }
        return starts;
    }

    engine::LogCapture log;
    test::TestWorld world;
    engine::SceneObject* badge = nullptr;
    engine::TweenAnimation* pop = nullptr;
    TweenLooper* looper = nullptr;
};

TEST_F(AlertBounce, TheBadgeBouncesAtTheFirstStepAndThenEveryDelay) {
    const std::vector<float> starts = Bounces(10);
    // With 3.2 s between them the starts fall near 0, 3.2, 6.4 and 9.6 s; a fifth would need 12.8
    // s.
    ASSERT_EQ(starts.size(), 4u);
    EXPECT_LT(starts[0], 0.05f);
    for (std::size_t i = 1; i < starts.size(); ++i) EXPECT_NEAR(starts[i] - starts[i - 1], 3.2f, 0.05f) << i;
}

TEST_F(AlertBounce, ALockedLooperWaitsAndResumesOnceUnlocked) {
    looper->Locked = true;
    // 4 s is longer than one delay, so a looper that was merely waiting would have bounced.
    EXPECT_TRUE(Bounces(4).empty());
    looper->Locked = false;
    EXPECT_EQ(Bounces(1).size(), 1u);
}

TEST_F(AlertBounce, ALooperWithNothingToReplayWarnsOnceAndDoesNothing) {
    looper->tween.Reset();
    // 7 s leaves room for three attempts, near 0, 3.2 and 6.4 s, yet the warning may appear once.
    EXPECT_TRUE(Bounces(7).empty());
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning), (std::vector<std::string>{"TweenLooper on Alert: no tween to replay"}));
}

}  // namespace
