// The intro comic from its template: three panels shown one by one, each half a second after its
// advance, the fourth advance closing it, and the panel that moves it on by itself.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "core/popups/PopUpManager.h"
#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/NonDrawingGraphic.h"
#include "progression/Comic.h"
#include "progression/ContinueComicAfterXSeconds.h"
#include "support/Harness.h"

namespace {

class TutorialComic : public ::testing::Test {
protected:
    // The fatal checks in here keep a test body from running at all when the comic is missing or
    // has too few panels, so the tests can use comic and square[0] to square[2] without checks of
    // their own.
    void SetUp() override {
        engine::SceneObject* popUpsObject = h.Create("PopUps");
        popUpsObject->AddComponent<engine::NonDrawingGraphic>();
        popUps = popUpsObject->AddComponent<PopUpManager>();
        popUps->topBlockRaycaster = engine::RefTo(h.Create("TopBlocker")->AddComponent<engine::NonDrawingGraphic>());
        parent = h.Create("ComicParent");
        popUps->CreateResourcesMenu("Comic", parent);
        ASSERT_NE(parent->Find("Comic"), nullptr);
        comic = parent->Find("Comic")->GetComponent<Comic>();
        ASSERT_NE(comic, nullptr);
        ASSERT_EQ(comic->square.size(), 3u);
    }
    std::array<bool, 3> Panels() const {
        return {comic->square[0]->object().activeSelf(), comic->square[1]->object().activeSelf(),
                comic->square[2]->object().activeSelf()};
    }
    // Searches by name each time, because comic is a plain pointer that must not be followed once
    // the comic has closed.
    bool Open() const { return parent->Find("Comic") != nullptr; }

    test::Harness h;
    PopUpManager* popUps = nullptr;
    engine::SceneObject* parent = nullptr;
    Comic* comic = nullptr;
};

TEST_F(TutorialComic, ThreeAdvancesShowTheLaterPanelsHalfASecondEachAndThenCloseTheComic) {
    EXPECT_EQ(Panels(), (std::array<bool, 3>{true, false, false}));
    comic->NextStep();
    // The waits of 0.4 and then 0.2 seconds bracket the half second: nothing new at 0.4, the
    // second panel at 0.6.
    h.StepSeconds(0.4);
    EXPECT_EQ(Panels(), (std::array<bool, 3>{true, false, false}));
    h.StepSeconds(0.2);
    EXPECT_EQ(Panels(), (std::array<bool, 3>{true, true, false}));
    comic->NextStep();
    h.StepSeconds(0.6);
    EXPECT_EQ(Panels(), (std::array<bool, 3>{true, true, true}));
    // All three panels are out, so this advance has nothing left to show and closes the comic. One
    // frame is enough for it to be gone.
    comic->NextStep();
    h.Step();
    EXPECT_FALSE(Open());
    EXPECT_FALSE(popUps->isntantiatedGO);
}

TEST_F(TutorialComic, QuickTapsLineThePanelsUpAndTheThirdClosesAtOnce) {
    // Both advances count at once, and their waits run side by side: 0.6 seconds bring out both
    // panels, where waits run one after the other would need a full second.
    comic->NextStep();
    comic->NextStep();
    EXPECT_EQ(comic->step, 2);
    h.StepSeconds(0.6);
    EXPECT_EQ(Panels(), (std::array<bool, 3>{true, true, true}));
    comic->NextStep();
    h.Step();
    EXPECT_FALSE(Open());
}

TEST_F(TutorialComic, AnAdvanceAfterTheClosingOneLeavesTheWindowBelowOpen) {
    engine::SceneObject* below = h.Create("Below");
    popUps->popUps.push_back(engine::RefTo(below));
    popUps->OpenPopUp(below);
    // No frame passes between the calls, so the third asks for the close and the fourth still
    // reaches the same comic. If that one closed a pop-up too, it would take the window below with
    // it.
    for (int advance = 0; advance < 4; ++advance) comic->NextStep();  // taps quicker than a frame
    h.StepSeconds(0.5);
    EXPECT_FALSE(Open());
    EXPECT_TRUE(below->activeSelf());
}

TEST_F(TutorialComic, ShownAgainItStartsOverAtTheFirstPanel) {
    comic->NextStep();
    comic->NextStep();
    // Stops this panel's animator, so that the check for speed 1 further down shows a real reset
    // and not an untouched value.
    comic->square[1]->speed = 0;
    h.StepSeconds(0.6);
    // Switching the object off and on stands for showing the comic again; step, panels and
    // animator speed all have to go back to their start.
    comic->object().SetActive(false);
    comic->object().SetActive(true);
    EXPECT_EQ(comic->step, 0);
    EXPECT_EQ(Panels(), (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(comic->square[1]->speed, 1);
    comic->NextStep();
    h.StepSeconds(0.6);
    EXPECT_EQ(Panels(), (std::array<bool, 3>{true, true, false}));
}

TEST_F(TutorialComic, APanelPopsInWhenTheComicAdvancesToIt) {
    engine::Animator& panel = *comic->square[1];
    // Stepping until the object turns active finds the start of the pop-in without counting frames
    // for the half second.
    comic->NextStep();
    while (!panel.object().activeSelf()) h.Step();
    // One frame later the animator is in Appear with the scale still below 1. After 0.4 seconds it
    // must rest in Shown, at full scale and with no tilt left.
    h.Step();
    EXPECT_EQ(panel.CurrentStateName(), "Appear");
    EXPECT_LT(panel.object().transform().localScale().x, 1);
    h.StepSeconds(0.4);
    EXPECT_EQ(panel.CurrentStateName(), "Shown");
    EXPECT_FLOAT_EQ(panel.object().transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(panel.object().transform().localRotation(), 0);
}

TEST_F(TutorialComic, APanelCanMoveTheComicOnAfterItsWait) {
    auto* timer = comic->square[0]->object().AddComponent<ContinueComicAfterXSeconds>();
    timer->theComic = engine::RefTo(comic);
    EXPECT_EQ(timer->waitSeconds, 2);
    // The wait begins with this call: at 1.9 seconds the comic is still on step 0, and at 2.1 the
    // two seconds are over and it has moved on.
    timer->NextStepOnCall();
    h.StepSeconds(1.9);
    EXPECT_EQ(comic->step, 0);
    h.StepSeconds(0.2);
    EXPECT_EQ(comic->step, 1);
}

}  // namespace
