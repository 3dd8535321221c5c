// The hand-over of the first frame: only a player who has not finished the first tutorial gets the
// first step.
#include <gtest/gtest.h>

#include "core/save/TutorialFlags.h"
#include "engine/scene/SceneObject.h"
#include "progression/TutorialCheck.h"
#include "progression/TutorialStep.h"
#include "support/Harness.h"

namespace {

TEST(TutorialCheckTest, StartsTheFirstStepOnlyWhenTheFirstTutorialIsOpenAndAStepIsLinked) {
    struct Case {
        const char* name;
        bool firstFinished, linked, started;
    };
    for (const Case& c : {Case{"new player", false, true, true}, Case{"first done", true, true, false},
                          Case{"no step", false, false, false}}) {
        SCOPED_TRACE(c.name);
        // A harness for each case, so the finished flag and the objects of one case do not reach
        // the next.
        test::Harness h;
        if (c.firstFinished) TutorialFlags::FinishTutorial();
        engine::SceneObject* stepObject = h.Create("FirstStep");
        // Inactive from the start, so activeSelf afterwards tells whether the check started the
        // step.
        stepObject->SetActive(false);
        auto* step = stepObject->AddComponent<TutorialStep>();
        auto* check = h.Create("TutorialCheck")->AddComponent<TutorialCheck>();
        // The check is reachable through instance as soon as the component is added, before any
        // frame has run.
        EXPECT_EQ(TutorialCheck::instance.Get(), check);
        // In the unlinked case FirstStep stays empty, and CheckTutorial has to cope with that even
        // for a new player.
        if (c.linked) check->FirstStep = engine::RefTo(step);
        check->CheckTutorial();
        EXPECT_EQ(stepObject->activeSelf(), c.started);
    }
}

}  // namespace
