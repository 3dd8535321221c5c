/*
 * Checks that a button click runs a list of stored calls, each made of a target, a method name and
 * parameters. The fixture registers a small component's methods under their names and puts that
 * component on two objects. The methods write to a shared journal, so its contents show which
 * calls ran, in what order and with what values. Problems show up as log lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationHooks.h"
#include "engine/calls/ButtonCalls.h"
#include "engine/ui/Button.h"
#include "engine/util/Log.h"
#include "support/TestWorld.h"

namespace {

// Shared by all tests in this file, so the fixture's constructor empties it first.
std::vector<std::string> journal;

struct Lamp : engine::Component {
    void Glow(int level) { journal.push_back(object().name() + " glows " + std::to_string(level)); }
    void Say(const std::string& text) { journal.push_back(object().name() + " says " + text); }
    void Light(engine::SceneObject* other) { journal.push_back(object().name() + " lights " + (other ? other->name() : "nothing")); }
};

// Stores a reference to the target rather than the pointer, which is what lets a call notice later
// that its target is gone. The target must not be null here.
engine::SceneCall Call(engine::SceneObject* target, std::string method, int level, std::string text = {}) {
    engine::SceneCall call;
    call.target = target->ref();
    call.method = std::move(method);
    call.intParameter = level;
    call.stringParameter = std::move(text);
    return call;
}

class ButtonCallsTest : public ::testing::Test {
protected:
    ButtonCallsTest() {
        journal.clear();
        engine::AnimationHooks::Register<Lamp>("Glow", &Lamp::Glow);
        engine::AnimationHooks::Register<Lamp>("Say", &Lamp::Say);
        engine::AnimationHooks::Register<Lamp>("Light", &Lamp::Light);
        first = tw.Create("First");
        first->AddComponent<Lamp>();
        second = tw.Create("Second");
        second->AddComponent<Lamp>();
    }

    test::TestWorld tw;
    engine::SceneObject* first = nullptr;
    engine::SceneObject* second = nullptr;
};

TEST_F(ButtonCallsTest, AClickRunsEveryCallInOrderWithItsParameterAndAGoneTargetIsWarnedAbout) {
    engine::SceneObject* yes = tw.Create("Yes");
    auto* button = yes->AddComponent<engine::Button>();
    auto* calls = yes->AddComponent<engine::ButtonCalls>();
    engine::SceneObject* gone = tw.Create("Gone");
    // The doomed target sits in the middle, so the journal also proves that the calls after it
    // still run.
    calls->calls = {Call(second, "Glow", 3), Call(gone, "Glow", 1), Call(first, "Say", 0, "hello")};
    tw.world.Destroy(gone);
    tw.Step();

    engine::LogCapture log;
    button->onClick();
    EXPECT_EQ(journal, (std::vector<std::string>{"Second glows 3", "First says hello"}));
    EXPECT_TRUE(log.Contains("ButtonCalls on \"Yes\": the target of \"Glow\" is gone"));
}

TEST_F(ButtonCallsTest, ACallHandsOnTheObjectItNamesAndNothingOnceThatObjectIsGone) {
    engine::SceneObject* window = tw.Create("Window");
    engine::SceneCall light = Call(first, "Light", 0);
    light.objectParameter = window->ref();
    engine::SceneCall::RunAll({light}, "ButtonCalls on \"Open\"");
    // The same stored call runs again after the window is destroyed. Its object parameter is
    // looked up at each run, so Light now receives null and writes "nothing".
    tw.world.Destroy(window);
    tw.Step();
    engine::SceneCall::RunAll({light}, "ButtonCalls on \"Open\"");
    EXPECT_EQ(journal, (std::vector<std::string>{"First lights Window", "First lights nothing"}));
}

TEST_F(ButtonCallsTest, WithoutAButtonNothingListensAndTheObjectIsNamed) {
    // The capture starts before the component is added, because the warning comes without any
    // click or step.
    engine::LogCapture log;
    tw.Create("Plain")->AddComponent<engine::ButtonCalls>();
    EXPECT_TRUE(log.Contains("ButtonCalls on \"Plain\" has no button to listen to"));
}

}  // namespace
