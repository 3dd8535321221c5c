/*
 * Checks that threeDots leaves a label's text alone for half a second, then replaces it every half
 * second with two, three and one dots in turn. StepTo runs frames until the game clock reaches a
 * given time, and the label is read there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/widgets/threeDots.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"
#include "support/TestWorld.h"

namespace {

class ThreeDots : public ::testing::Test {
protected:
    ThreeDots() { engine::StaticState::ResetAll(); }
    ~ThreeDots() override { engine::StaticState::ResetAll(); }
    // Steps frames until the game clock has reached `seconds`.
    void StepTo(float seconds) {
        while (engine::Time::time() < seconds) world.Step();
    }
    test::TestWorld world;
};

TEST_F(ThreeDots, TheLabelKeepsItsTextForHalfASecondThenCyclesTwoThreeAndOnePairs) {
    engine::SceneObject* object = world.Create("Waiting");
    auto* label = object->AddComponent<engine::Label>();
    label->SetText("Loading");
    object->AddComponent<threeDots>();
    struct Step {
        float at;
        const char* shown;
    };
    // Each sample lies 0.05 s to one side of a change, so frame rounding cannot blur it; the last
    // two repeat the first two dot texts, which shows the cycle wrapping.
    for (const Step s : {Step{0.45f, "Loading"}, Step{0.55f, ". . "}, Step{1.05f, ". . . "}, Step{1.55f, ". "},
                         Step{2.05f, ". . "}, Step{2.55f, ". . . "}}) {
        StepTo(s.at);
        EXPECT_EQ(label->text(), s.shown) << s.at;
    }
}

TEST_F(ThreeDots, WithoutALabelItSaysSoOnceAndDoesNothing) {
    engine::LogCapture log;
    auto* dots = world.Create("Bare")->AddComponent<threeDots>();
    // Two seconds span several half-second changes, so a warning repeated at each of them would
    // show up.
    StepTo(2);
    EXPECT_FALSE(dots->enabled());
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning), std::vector<std::string>{"threeDots on \"Bare\" has no label"});
}

}  // namespace
