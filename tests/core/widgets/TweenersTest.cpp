/*
 * Checks the tweening widgets: a CurveTweener that sends curve values to listeners, a ScaleTweener
 * that adds such values to an object's scale, and a TweenCaller that starts tweens from a list.
 * The fixtures share one world stepped at exactly one fixed step a frame, so the number of frames
 * gives the tween time. ScalePulse and Bounce build on that base and add the object under test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/widgets/CurveTweener.h"
#include "core/widgets/ScaleTweener.h"
#include "core/widgets/TweenCaller.h"
#include "engine/anim/TweenAnimation.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"
#include "support/TestWorld.h"

namespace {

constexpr engine::Ticks kStep = 20'000;  // one fixed step a frame

class Tweeners : public ::testing::Test {
protected:
    Tweeners() { engine::StaticState::ResetAll(); }
    ~Tweeners() override { engine::StaticState::ResetAll(); }
    // A step is 0.02 s, so Step(5) moves a tween on by 0.1 s.
    void Step(int steps = 1) { world.Step(steps, kStep); }

    engine::LogCapture log;
    test::TestWorld world;
};

// A component to play a bare curve on.
class CurveHost : public engine::Component {
public:
    CurveTweener curve;
};

TEST_F(Tweeners, ACurveReportsEveryFixedStepForItsLengthThenItsFinalValueOnceAndStops) {
    auto* host = world.Create("Host")->AddComponent<CurveHost>();
    host->curve.mCurve = engine::Curve::Linear(0, 0, 0.3f, 3);
    std::vector<float> values;
    auto listening = host->curve.UpdateVector.Connect([&](float v) { values.push_back(v); });
    // Lets the clock run before Play, so the curve has to count from its own start and not from
    // time zero.
    Step(3);

    host->curve.Play(*host);
    EXPECT_EQ(values.size(), 1u);  // the first at once
    Step(20);
    // 0 s, 0.02 s, ..., 0.28 s, then the end.
    ASSERT_EQ(values.size(), 16u);
    // The curve climbs 3 in 0.3 s, or 10 a second: 0.02 s gives 0.2 and 0.28 s gives 2.8. Fifteen
    // such samples and the final value make 16, though the 20 steps last 0.4 s.
    EXPECT_NEAR(values[1], 0.2f, 1e-4f);
    EXPECT_NEAR(values[14], 2.8f, 1e-4f);
    EXPECT_FLOAT_EQ(values.back(), 3);
    EXPECT_FALSE(host->curve.playing());
}

TEST_F(Tweeners, PlayingACurveAgainRestartsIt) {
    auto* host = world.Create("Host")->AddComponent<CurveHost>();
    host->curve.mCurve = engine::Curve::Linear(0, 0, 0.1f, 1);
    int finals = 0;
    // Only the end of the curve is exactly 1, so this counts completed runs.
    auto listening = host->curve.UpdateVector.Connect([&](float v) { finals += v == 1 ? 1 : 0; });
    host->curve.Play(*host);
    Step(3);
    // The first run is 0.06 s into its 0.1 s here; if it went on beside the second, two finals
    // would be counted.
    host->curve.Play(*host);
    Step(10);
    EXPECT_EQ(finals, 1);
}

class ScalePulse : public Tweeners {
protected:
    ScalePulse() {
        window = world.Create("Window");
        // Inactive while the curves and flags are set, so that a test's own SetActive(true) is the
        // enable that reads them.
        window->SetActive(false);
        pulse = window->AddComponent<ScaleTweener>();
        // Flat curves keep the scale constant for the whole 0.1 s, at 1 - 0.2 = 0.8 on opening and
        // 1 - 0.5 = 0.5 on closing, whatever the frame.
        pulse->tweener.mCurve = engine::Curve({{0, -0.2f}, {0.1f, -0.2f}});
        pulse->closeTween.mCurve = engine::Curve({{0, -0.5f}, {0.1f, -0.5f}});
    }
    engine::Vec2 Scale() const { return window->transform().localScale(); }

    engine::SceneObject* window = nullptr;
    ScaleTweener* pulse = nullptr;
};

TEST_F(ScalePulse, TheCurveValueIsAddedToTheBaseScaleAndDisablingRestoresIt) {
    pulse->RunOnEnable = true;
    window->SetActive(true);
    EXPECT_EQ(Scale(), (engine::Vec2{0.8f, 0.8f}));
    Step(2);
    // Later values are added to the base and not to the current scale, which would otherwise
    // shrink again to 0.6.
    EXPECT_EQ(Scale(), (engine::Vec2{0.8f, 0.8f}));
    window->SetActive(false);
    EXPECT_EQ(Scale(), (engine::Vec2{1, 1}));
}

TEST_F(ScalePulse, TheTallScreenBaseScaleIsTakenOnEnable) {
    pulse->RunOnEnable = true;
    pulse->ChangeOnIphoneX = true;
    window->SetActive(true);
    // The base becomes 0.9 on this enable, and 0.9 - 0.2 = 0.7; disabling then goes back to 0.9,
    // not to 1.
    EXPECT_NEAR(Scale().x, 0.7f, 1e-6f);
    window->SetActive(false);
    EXPECT_EQ(Scale(), (engine::Vec2{0.9f, 0.9f}));
}

// A window closed before it ever opened still pulses when it opens.
TEST_F(ScalePulse, AWindowWhoseFirstTweenWasACloseStillGetsItsOpenPulse) {
    window->SetActive(true);
    pulse->CloseTween();
    EXPECT_EQ(Scale(), (engine::Vec2{0.5f, 0.5f}));
    Step(10);
    pulse->PlayTween();
    EXPECT_EQ(Scale(), (engine::Vec2{0.8f, 0.8f}));
    pulse->CloseTween();
    // A second close during the first must not take the shrunken 0.5 as its base, which would
    // bring the scale to 0.
    pulse->CloseTween();
    EXPECT_EQ(Scale(), (engine::Vec2{0.5f, 0.5f}));
}

TEST_F(ScalePulse, AHiddenWindowDoesNotPulse) {
    pulse->PlayTween();
    pulse->CloseTween();
    EXPECT_EQ(Scale(), (engine::Vec2{1, 1}));
}

class Bounce : public Tweeners {
protected:
    Bounce() {
        counter = world.Create("Counter");
        bounce = counter->AddComponent<engine::TweenAnimation>();
        bounce->endValue = {2, 2};
        bounce->settings.duration = 0.2f;
        bounce->settings.ease = engine::Ease::Linear;
        caller = counter->AddComponent<TweenCaller>();
        caller->tweens = {engine::RefTo(bounce)};
    }
    engine::SceneObject* counter = nullptr;
    engine::TweenAnimation* bounce = nullptr;
    TweenCaller* caller = nullptr;
};

TEST_F(Bounce, CallTweenRestartsFromTheStartValuesNotFromWhereTheTargetIs) {
    Step();
    caller->CallTween(0);
    Step(5);
    // Half of the 0.2 s has passed, so the scale is near 1.5, clearly away from the start value
    // the next call must return to.
    ASSERT_GT(counter->transform().localScale().x, 1.2f);
    caller->CallTween(0);
    EXPECT_EQ(counter->transform().localScale(), (engine::Vec2{1, 1}));
    EXPECT_TRUE(bounce->playing());
}

// The tween list is scene data: an index it does not hold is warned about and plays nothing.
TEST_F(Bounce, AnIndexOutsideTheListIsWarnedAboutAndPlaysNothing) {
    Step();
    // The list holds one tween, so 1 is just past its end and -1 is before its start.
    for (int id : {1, -1}) {
        caller->CallTween(id);
        EXPECT_TRUE(log.Contains("TweenCaller on Counter: no tween " + std::to_string(id))) << id;
    }
    EXPECT_FALSE(bounce->playing());
}

TEST_F(Bounce, CallOnEnablePlaysTheFirstTweenOnEachEnable) {
    caller->CallOnEnable = true;
    Step();
    EXPECT_TRUE(bounce->playing());
    // 0.4 s outlasts the 0.2 s tween, so the next enable has to start a finished tween again.
    Step(20);
    EXPECT_FALSE(bounce->playing());
    counter->SetActive(false);
    counter->SetActive(true);
    EXPECT_TRUE(bounce->playing());
    EXPECT_EQ(counter->transform().localScale(), (engine::Vec2{1, 1}));
}

}  // namespace
