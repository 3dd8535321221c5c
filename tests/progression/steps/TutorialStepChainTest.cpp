// A chain of tutorial steps: the calls the scene gives each step's start and end, and the next
// step started through its own start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationHooks.h"
#include "engine/scene/SceneObject.h"
#include "progression/TutorialStep.h"
#include "support/Harness.h"

namespace {

// Keeps the order in which calls and overrides ran. It is shared by all tests of this file, so the
// fixture empties it before each one.
std::vector<std::string> journal;

// What a step's calls reach in these tests.
struct Probe : engine::Component {
    void Note(const std::string& text) { journal.push_back(text); }
};

// A step with a start of its own, as the tutorials have.
struct OwnStep : TutorialStep {
    void StartStep() override {
        // The base start comes first and runs the OnStepCalled list, so this step's own entry
        // lands after the entries of its calls.
        TutorialStep::StartStep();
        journal.push_back(object().name() + " started itself");
    }
};

// Builds a call as the scene stores it, with the method given by name; the name must match the one
// the fixture registers. The target is a reference, not a plain pointer, which lets a call notice
// that its object has been destroyed.
engine::SceneCall Note(engine::SceneObject* target, std::string text) {
    engine::SceneCall call;
    call.target = target->ref();
    call.method = "Note";
    call.stringParameter = std::move(text);
    return call;
}

class TutorialStepChain : public ::testing::Test {
protected:
    TutorialStepChain() {
        journal.clear();
        // Ties the name to the method before any step runs; calls find Probe::Note only through
        // this entry.
        engine::AnimationHooks::Register<Probe>("Note", &Probe::Note);
        probe = h.Create("Probe");
        probe->AddComponent<Probe>();
    }
    template <class Step = TutorialStep>
    Step* MakeStep(const std::string& name) {
        engine::SceneObject* object = h.Create(name);
        // Steps begin inactive, so an active object afterwards is the work of StartStep.
        object->SetActive(false);
        return object->AddComponent<Step>();
    }

    test::Harness h;
    engine::SceneObject* probe = nullptr;
};

TEST_F(TutorialStepChain, AStepRunsItsCallsAroundItsOwnLifeAndEndingStartsTheNextThroughItsOverride) {
    TutorialStep* first = MakeStep("First");
    OwnStep* second = MakeStep<OwnStep>("Second");
    first->OnStepCalled = {Note(probe, "first starts"), Note(probe, "and again")};
    first->OnEndCalled = {Note(probe, "first ends")};
    // The link holds the base type, so the second step's own start is reached only if EndStep goes
    // through the virtual call.
    first->NextStep = engine::RefTo<TutorialStep>(second);
    second->OnStepCalled = {Note(probe, "second starts")};

    first->StartStep();
    EXPECT_TRUE(first->object().activeSelf());
    first->EndStep();
    EXPECT_FALSE(first->object().activeSelf());
    EXPECT_TRUE(second->object().activeSelf());
    // The order is the point: start calls in list order, then the end calls of the first step, and
    // only then the next step, with its calls before its own entry.
    EXPECT_EQ(journal, (std::vector<std::string>{"first starts", "and again", "first ends", "second starts",
                                                 "Second started itself"}));
}

TEST_F(TutorialStepChain, TheLastStepOnlyEndsAndACallWhoseTargetIsGoneIsSkipped) {
    TutorialStep* last = MakeStep("Last");
    engine::SceneObject* gone = h.Create("Gone");
    last->OnEndCalled = {Note(gone, "never"), Note(probe, "last ends")};
    last->StartStep();
    // Destroyed between start and end, with a frame to complete it, so the end list meets a target
    // that existed when the list was made. The call after it must still run.
    engine::Destroy(gone);
    h.Step();
    last->EndStep();
    EXPECT_FALSE(last->object().activeSelf());
    EXPECT_EQ(journal, std::vector<std::string>{"last ends"});
    EXPECT_TRUE(h.log().ContainsPart("the target of \"Note\" is gone"));
}

TEST_F(TutorialStepChain, SceneCallsCanStartAndEndStepsByName) {
    OwnStep* step = MakeStep<OwnStep>("Named");
    // Sends the method name to the step's object as an animation event would. The journal entry
    // shows that the name reaches the override and not just the base start.
    engine::AnimationHooks::Send(step->object(), engine::AnimationEvent{0, "StartStep"});
    EXPECT_TRUE(step->object().activeSelf());
    engine::AnimationHooks::Send(step->object(), engine::AnimationEvent{0, "EndStep"});
    EXPECT_FALSE(step->object().activeSelf());
    EXPECT_EQ(journal, std::vector<std::string>{"Named started itself"});
}

TEST_F(TutorialStepChain, OnlyTheFirstTenTripsAreReported) {
    struct Case {
        int trips;
        const char* event;  // none when nothing is sent
    };
    // 0 and 10 are the two ends of the reported range, and 11 is the first count that must stay
    // silent.
    for (const Case& c : {Case{0, "TravelTimes_0"}, Case{10, "TravelTimes_10"}, Case{11, nullptr}}) {
        // Drops the event of the case before, so that the size check counts only what this report
        // sent.
        engine::Analytics::Clear();
        h.store().SetInt("TravelTimes", c.trips);
        TutorialStep::ReportTutorialItem(42);
        if (c.event) {
            ASSERT_EQ(h.analytics().size(), 1u) << c.trips;
            EXPECT_EQ(h.analytics()[0].name, c.event);
            EXPECT_TRUE(h.analytics()[0].params.empty());
        } else {
            EXPECT_TRUE(h.analytics().empty()) << c.trips;
        }
    }
}

}  // namespace
