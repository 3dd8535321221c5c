/*
 * Exercises the animator's state machine and the parser behind it. A controller parsed from JSON
 * is put on a small tree of objects; tests set parameters or call Play, advance the world in fixed
 * steps of 0.02 s, then read the state name, the keyed properties and the hook calls. A state is
 * entered at time 0 on the step that takes the transition, so the expected times count from the
 * step after it. The closing test feeds the parser broken text and expects no controller and a log
 * line saying what is wrong.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationHooks.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestWorld.h"

namespace {

using engine::Animator;
using engine::AnimatorController;

constexpr engine::Ticks kStep = engine::kFixedStepTicks;  // one fixed step a frame

// The portal of a pet's house: idle breathes, "out" slides and fires the portal's events.
constexpr const char* kPortal = R"({
  "parameters": [ {"name": "GoOut", "type": "trigger"}, {"name": "HasItem", "type": "bool"},
                  {"name": "Happyness", "type": "int"} ],
  "clips": [
    { "name": "idle", "loop": true, "length": 1,
      "tracks": [ {"path": "Body", "property": "scale", "keys": [[0, [1, 1]], [0.5, [1.2, 1.2]], [1, [1, 1]]]},
                  {"path": "Body", "property": "color", "keys": [[0, "#FFFFFFFF"], [1, "#FFFFFF00"]],
                   "interpolation": "linear"} ] },
    { "name": "out", "length": 0.5,
      "tracks": [ {"path": "", "property": "position.x", "keys": [[0, 0], [0.5, 2]], "interpolation": "linear"},
                  {"path": "Hat", "property": "active", "keys": [[0, 1], [0.2, 0]]} ],
      "events": [ {"time": 0.1, "function": "PortalOpen"}, {"time": 0.3, "function": "ChangeIdleTailTo", "int": 7} ] }
  ],
  "layers": [ { "default": "idle",
    "states": [ {"name": "idle", "clip": "idle"}, {"name": "out", "clip": "out"}, {"name": "happy"} ],
    "transitions": [
      {"from": "idle", "to": "out", "conditions": [{"parameter": "GoOut"}]},
      {"from": "out", "to": "idle", "exitTime": 1},
      {"from": "any", "to": "happy", "conditions": [{"parameter": "Happyness", "mode": "greater", "threshold": 50}]}
    ] } ]
})";

// Notes the fixed step of every hook call.
class PortalSounds : public engine::Component {
public:
    void PortalOpen() { calls.push_back("PortalOpen@" + std::to_string(engine::Time::Clock().fixedStepCount)); }
    // The event's "int" value arrives as the argument, so the 7 in the controller is recorded as
    // "Tail 7".
    void ChangeIdleTailTo(int order) { calls.push_back("Tail " + std::to_string(order)); }
    std::vector<std::string> calls;
};

// Builds the tree that the controller's paths expect: Body and Hat as children of the animated
// object, with the hook receiver on that object itself.
class AnimatorTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Hooks are registered by component type and function name, not by instance, so once for
        // the suite is enough.
        engine::AnimationHooks::Register<PortalSounds>("PortalOpen", &PortalSounds::PortalOpen);
        engine::AnimationHooks::Register<PortalSounds>("ChangeIdleTailTo", &PortalSounds::ChangeIdleTailTo);
    }
    void SetUp() override {
        pet = world.Create("Portal");
        body = world.Create("Body", pet);
        hat = world.Create("Hat", pet);
        bodySprite = body->AddComponent<engine::SpriteRenderer>();
        sounds = pet->AddComponent<PortalSounds>();
        controller = AnimatorController::Parse(kPortal, "Portal");
        ASSERT_TRUE(controller);
        animator = pet->AddComponent<Animator>();
        animator->SetController(controller);
        // This step enters "idle" at time 0, so each test begins in a known state and can count
        // clip time from here.
        world.Step(1, kStep);
    }
    void Step(int steps = 1) { world.Step(steps, kStep); }
    std::int64_t fixedSteps() { return world.world.clock().fixedStepCount; }

    test::TestWorld world;
    engine::SceneObject* pet = nullptr;
    engine::SceneObject* body = nullptr;
    engine::SceneObject* hat = nullptr;
    engine::SpriteRenderer* bodySprite = nullptr;
    PortalSounds* sounds = nullptr;
    std::shared_ptr<AnimatorController> controller;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ATriggerFiresTheTransitionAndTheEventHookRunsAtItsStep) {
    EXPECT_EQ(animator->CurrentStateName(), "idle");
    animator->SetTrigger("GoOut");
    Step();
    // Remembers the step on which "out" began, so the event's step can be checked exactly and not
    // just its order.
    const std::int64_t entered = fixedSteps();
    EXPECT_EQ(animator->CurrentStateName(), "out");
    EXPECT_EQ(animator->CurrentClipName(), "out");

    Step(4);
    EXPECT_TRUE(sounds->calls.empty()) << "the event at 0.1 s fired early";
    Step();  // the fifth 0.02 s step after entering reaches 0.1 s
    ASSERT_EQ(sounds->calls.size(), 1u);
    EXPECT_EQ(sounds->calls[0], "PortalOpen@" + std::to_string(entered + 5));
    // Fifteen steps after entering, the clip is at 0.3 s, the time of the second event. A count of
    // two also shows that the first event did not fire again.
    Step(10);
    ASSERT_EQ(sounds->calls.size(), 2u);
    EXPECT_EQ(sounds->calls[1], "Tail 7");
}

TEST_F(AnimatorTest, KeysPropertiesOfTheTreeAndReturnsAtItsExitTime) {
    // 25 steps of 0.02 s reach the middle key, where the scale peaks at 1.2 and the linear fade
    // from 1 to 0 is half done.
    Step(25);  // half a second into the idle loop
    EXPECT_NEAR(body->transform().localScale().x, 1.2f, 1e-4f);
    EXPECT_NEAR(bodySprite->color.a, 0.5f, 0.02f);

    animator->SetTrigger("GoOut");
    Step();
    // The slide covers 2 units in 0.5 s, so a fifth of the clip gives 0.4.
    Step(5);  // 0.1 s into "out"
    EXPECT_NEAR(pet->transform().localPosition().x, 0.4f, 1e-4f);
    Step(5);  // past 0.2 s the hat is switched off
    EXPECT_FALSE(hat->activeSelf());
    // That makes 25 steps, or 0.5 s, since entering. The exit time is a share of the clip's
    // length, so 1 means its full 0.5 s.
    Step(15);  // the clip's end takes it back to idle
    EXPECT_EQ(animator->CurrentStateName(), "idle");
}

TEST_F(AnimatorTest, ATriggerStaysSetUntilATransitionConsumesIt) {
    animator->SetTrigger("GoOut");
    Step();
    animator->SetTrigger("GoOut");  // nothing in "out" uses it: it waits
    // Thirty steps are 0.6 s: "out" ends after 0.5 s, and the waiting trigger then leaves "idle"
    // almost at once, so the second "out" is still near its start.
    Step(30);
    EXPECT_EQ(animator->CurrentStateName(), "out") << "back in idle, the waiting trigger sends it out again";
    // The second pass ends within these 0.6 s as well. Its transition used up the trigger, so
    // "idle" now holds.
    Step(30);
    EXPECT_EQ(animator->CurrentStateName(), "idle");
}

TEST_F(AnimatorTest, ParametersPlayAndReactivation) {
    // No transition depends on HasItem, so it can be read back without moving the state machine.
    animator->SetBool("HasItem", true);
    EXPECT_TRUE(animator->GetBool("HasItem"));
    // 80 is above the threshold of 50, and the transition starts from "any", so it applies while
    // "idle" is playing. "happy" has no clip, hence the empty clip name.
    animator->SetInteger("Happyness", 80);
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "happy") << "any-state transition on an int";
    EXPECT_EQ(animator->CurrentClipName(), "");

    // Lowered first, because the any-state transition would otherwise still hold and could pull
    // the animator back to "happy".
    animator->SetInteger("Happyness", 0);
    // The last argument is a share of the clip: 0.5 of 0.5 s is 0.25 s, where the slide from 0 to
    // 2 stands at 1.
    animator->Play("out", 0, 0.5f);
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "out");
    EXPECT_NEAR(pet->transform().localPosition().x, 1.0f, 1e-4f);

    // Switching the object off and on restarts the state machine in its default state and clears
    // the parameters, with no step needed in between.
    pet->SetActive(false);
    pet->SetActive(true);
    EXPECT_EQ(animator->CurrentStateName(), "idle");
    EXPECT_FALSE(animator->GetBool("HasItem"));
}

TEST_F(AnimatorTest, SpeedScalesPlayback) {
    animator->speed = 2;
    animator->SetTrigger("GoOut");
    Step();
    // Five steps are 0.1 s, doubled to 0.2 s of the clip: two fifths of the slide, or 0.8. At
    // speed 0 the same number of steps leaves the position there.
    Step(5);
    EXPECT_NEAR(pet->transform().localPosition().x, 0.8f, 1e-4f);
    animator->speed = 0;
    Step(5);
    EXPECT_NEAR(pet->transform().localPosition().x, 0.8f, 1e-4f);
}

TEST_F(AnimatorTest, NamesThatDoNotExistAreErrorLinesAndChangeNothing) {
    engine::LogCapture log;
    animator->SetTrigger("GoHome");
    // GoOut exists but is a trigger. Had this call set it, the step below would have left "idle",
    // which the state check rules out.
    animator->SetBool("GoOut", true);
    animator->Play("sleep");
    Step();
    EXPECT_TRUE(log.ContainsPart("'GoHome', which does not exist"));
    EXPECT_TRUE(log.ContainsPart("'GoOut', which is a trigger"));
    EXPECT_TRUE(log.ContainsPart("state 'sleep', which does not exist"));
    EXPECT_EQ(animator->CurrentStateName(), "idle");
    // Reading an unknown integer gives 0.
    EXPECT_EQ(animator->GetInteger("Nope"), 0);
}

TEST_F(AnimatorTest, AHookWithoutReceiverWarnsAndTheRestStillPlays) {
    engine::SceneObject* other = world.Create("Lonely");
    auto* lonely = other->AddComponent<Animator>();
    // The capture starts before the controller is set, so messages about missing targets are
    // caught whenever they are logged.
    engine::LogCapture log;
    lonely->SetController(controller);  // keys Body and Hat, which it does not have; fires hooks nobody has
    lonely->SetTrigger("GoOut");
    // Eight steps leave room to enter "out" and pass its event at 0.1 s. The slide keys the object
    // itself, so it must move although the other tracks find no target.
    Step(8);
    EXPECT_TRUE(log.ContainsPart("'Body:scale.x', which is not there"));
    EXPECT_TRUE(log.Contains("Animation event 'PortalOpen' on 'Lonely' has no receiver"));
    EXPECT_GT(other->transform().localPosition().x, 0.0f);
}

TEST_F(AnimatorTest, TwoAnimatorsOnOneTreeEachPlayTheirOwn) {
    // Body now has an animator of its own while the parent's controller also keys it. The two work
    // on different properties, and a track without a path keys the animator's own object.
    auto* tail = body->AddComponent<Animator>();
    tail->SetController(AnimatorController::Parse(R"({
      "clips": [ {"name": "wag", "loop": true, "length": 0.4,
                  "tracks": [ {"property": "rotation", "keys": [[0, 0], [0.2, 30], [0.4, 0]], "interpolation": "linear"} ]} ],
      "layers": [ {"states": [ {"name": "wag", "clip": "wag"} ]} ] })",
                                                  "Tail"));
    animator->SetTrigger("GoOut");
    Step();
    // Both clips are at 0.1 s: the tail is halfway to its 30 degrees at 0.2 s, and the portal is a
    // fifth of the way along its slide.
    Step(5);
    EXPECT_NEAR(body->transform().localRotation(), 15.0f, 1e-3f);
    EXPECT_NEAR(pet->transform().localPosition().x, 0.4f, 1e-4f);
    EXPECT_EQ(tail->CurrentStateName(), "wag");
}

TEST(AnimatorControllerParse, RefusesBrokenAssetsWithALineNamingThem) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // The cases are, in order: invalid JSON, an empty layer list, a transition to an unknown
    // state, a state with an unknown clip, a comparison on a trigger, and key times that run
    // backwards from 0.5 to 0.2.
    const Case cases[] = {
        {"{ not json", "Animator controller 'Broken' does not parse"},
        {R"({"layers": []})", "\"layers\" is not a list of layers"},
        {R"({"layers": [{"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "b", "exitTime": 1}]}]})",
         "no state \"b\""},
        {R"({"layers": [{"states": [{"name": "a", "clip": "gone"}]}]})", "no clip \"gone\""},
        {R"({"parameters": [{"name": "p", "type": "trigger"}], "layers": [{"states": [{"name": "a"}],
            "transitions": [{"from": "a", "to": "a", "conditions": [{"parameter": "p", "mode": "greater"}]}]}]})",
         "mode does not fit parameter \"p\""},
        {R"({"clips": [{"name": "c", "tracks": [{"property": "rotation", "keys": [[0.5, 1], [0.2, 2]]}]}],
            "layers": [{"states": [{"name": "a"}]}]})",
         "times must grow"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps one case's log lines from satisfying the next.
        engine::LogCapture log;
        EXPECT_EQ(AnimatorController::Parse(c.text, "Broken"), nullptr) << c.text;
        EXPECT_TRUE(log.ContainsPart("Animator controller 'Broken'")) << c.text;
        EXPECT_TRUE(log.ContainsPart(c.expected)) << c.text;
    }
}

}  // namespace
