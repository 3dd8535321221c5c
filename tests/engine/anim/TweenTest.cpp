/*
 * Plays tweens on one scene object in fixed frames of 0.1 s and compares what the object shows
 * with values worked out by hand. Tween::Start takes off from the object's present value, while a
 * TweenAnimation goes back to the start values it took first. Both advance as Step runs the world,
 * and a running tween keeps writing to the object until it ends, is killed or loses its object.
 */
#include <gtest/gtest.h>

#include "engine/anim/Tween.h"
#include "engine/anim/TweenAnimation.h"
#include "engine/anim/TweenRunner.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestWorld.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::TweenProperty;

constexpr engine::Ticks kTenth = 100'000;  // frames of 0.1 s

class TweenTest : public ::testing::Test {
protected:
    void Step(int frames) { world.Step(frames, kTenth); }
    float scale() const { return counter->transform().localScale().x; }

    test::TestWorld world;
    engine::SceneObject* counter = world.Create("CoinCounter");
};

TEST_F(TweenTest, ARestartMidWayPlaysAgainFromTheStartValues) {
    auto* bounce = counter->AddComponent<engine::TweenAnimation>();
    bounce->endValue = {2, 2};
    bounce->settings = {.duration = 1, .ease = Ease::Linear};
    bounce->Restart();  // made at awake: from (1, 1)
    Step(5);
    EXPECT_NEAR(scale(), 1.5f, 1e-4f);

    counter->transform().SetLocalScale({3, 3});  // whatever the object shows now
    bounce->Restart();
    EXPECT_NEAR(scale(), 1.0f, 1e-4f) << "a restart goes back to the start values at once";
    Step(5);
    EXPECT_NEAR(scale(), 1.5f, 1e-4f);
    // Eleven frames since the restart make 1.1 s, one frame past the duration, so the tween has
    // ended and rests on its end value.
    Step(6);
    EXPECT_NEAR(scale(), 2.0f, 1e-4f);
    EXPECT_FALSE(bounce->playing());
}

TEST_F(TweenTest, EasesLoopsAndDelays) {
    struct Case {
        engine::TweenSettings settings;
        int frames;
        float expected;
    };
    // Each expected scale is 1 plus the eased share of the way to 2. InQuad at half time gives 0.5
    // * 0.5, so 1.25; 0.7 s with a delay of 0.5 s leaves 0.2 s of play, so 1.2. The first yoyo is
    // 0.2 s into its way back, 2 - 0.4 = 1.6. The endless one has done seven loops in 3.5 s and is
    // 0.4 through the next, so 1.4.
    const Case cases[] = {
        {{.duration = 1, .ease = Ease::InQuad}, 5, 1.25f},
        {{.duration = 1, .ease = Ease::OutQuad}, 5, 1.75f},
        {{.duration = 1, .delay = 0.5f, .ease = Ease::Linear}, 7, 1.2f},
        {{.duration = 0.5f, .ease = Ease::Linear, .loops = 2, .loopType = LoopType::Yoyo}, 7, 1.6f},
        {{.duration = 0.5f, .ease = Ease::Linear, .loops = 2, .loopType = LoopType::Yoyo}, 12, 1.0f},
        {{.duration = 0.5f, .ease = Ease::Linear, .loops = -1}, 37, 1.4f},
    };
    for (const Case& c : cases) {
        counter->transform().SetLocalScale({1, 1});
        auto tween = Tween::Start(*counter, TweenProperty::Scale, {2, 2}, c.settings);
        Step(c.frames);
        EXPECT_NEAR(scale(), c.expected, 1e-4f) << "after " << c.frames << " frames";
        // Several cases stop before their tween is over; left running, it would go on writing the
        // scale during the next case.
        tween->Kill();
    }
}

TEST_F(TweenTest, TweensColourAndAlphaOfASprite) {
    auto* sprite = counter->AddComponent<engine::SpriteRenderer>();
    auto fade = Tween::Start(*counter, TweenProperty::Alpha, {0}, {.duration = 1, .ease = Ease::Linear});
    auto tint = Tween::Start(*counter, TweenProperty::Color, {1, 0, 0}, {.duration = 1, .ease = Ease::Linear});
    bool done = false;
    fade->onComplete = [&] { done = true; };
    Step(5);
    EXPECT_NEAR(sprite->color.g, 0.5f, 1e-4f);
    Step(6);
    EXPECT_NEAR(sprite->color.a, 0.0f, 1e-4f) << "the colour tween leaves alpha to the fade";
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, ATweenDiesWithItsObject) {
    auto tween = Tween::Start(*counter, TweenProperty::Position, {5, 0}, {.duration = 1});
    Step(1);
    // The handle outlives the object, so the test can still ask the tween whether it plays.
    engine::Destroy(counter);
    Step(2);
    EXPECT_FALSE(tween->playing());
    EXPECT_EQ(engine::TweenRunner::PlayingCount(), 0u);
}

TEST_F(TweenTest, AnObjectWithoutThePropertyGetsATweenThatDoesNothing) {
    engine::LogCapture log;
    auto tween = Tween::Start(*counter, TweenProperty::Alpha, {0}, {.duration = 1});
    Step(2);
    EXPECT_TRUE(log.Contains("Tween on 'CoinCounter': it has no color.a to tween"));
    EXPECT_FALSE(tween->playing());
}

}  // namespace
