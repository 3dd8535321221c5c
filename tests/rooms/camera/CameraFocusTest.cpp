/*
 * Runs the camera's guided moves one fixed step at a time and checks how long they take, where
 * they land and that their callback comes once. CallTargetAndZoom glides to a target while zooming
 * in, CallTarget pans until the point lies in the focus area, and CallUnfocus zooms back out to
 * the room's normal size. The moves share one camera, so a new one replaces the one that is
 * running, and a pan also blocks touches until it ends. Tests start a move with Done(), which
 * counts in calls, and let StepsUntilDone step until that count rises.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CameraFixture.h"
#include "core/popups/PopUpManager.h"
#include "engine/time/Time.h"
#include "rooms/LoadedRoom.h"
#include "rooms/camera/CameraFocus.h"

namespace camera_test {
namespace {

using engine::Vec2;

// The camera focus on the room camera, a full-screen area and a focus area in its middle, in a
// room of 20 x 12 whose normal view has size 6; every frame is one fixed step.
class Focus : public CameraTest {
protected:
    Focus() {
        auto data = std::make_shared<RoomData>();
        data->maxZoomValue = 6;
        data->Bounds = {0, 0, 20, 12};
        // The room's data is needed in two places: here for the size a zoom-out ends at, and in
        // the drag, through RoomOfSize, for the bounds that clamp the view.
        LoadedRoom::Get()->data = data;
        RoomOfSize(20, 12);
        camera->orthographicSize = 6;

        engine::SceneObject* canvasObject = h.Create("Canvas");
        canvasObject->AddComponent<engine::RectTransform>();
        canvasObject->AddComponent<engine::Canvas>();
        engine::SceneObject* screen = h.Create("ScreenArea", canvasObject);
        screenArea = screen->AddComponent<engine::RectTransform>();
        screenArea->Stretch();
        focusArea = h.Create("FocusArea", screen)->AddComponent<engine::RectTransform>();
        focusArea->sizeDelta = {400, 400};

        focus = camera->object().AddComponent<CameraFocus>();
        focus->mCamera = engine::RefTo(camera);
        focus->cameraDrag = engine::RefTo(drag);
        focus->ScreenArea = engine::RefTo(screenArea);
        focus->FocusArea = engine::RefTo(focusArea);
        engine::SceneObject* popUps = h.Create("PopUps", canvasObject);
        // Kept inactive until its blocker is linked, so that the manager does not wake up without
        // it.
        popUps->SetActive(false);
        auto* manager = popUps->AddComponent<PopUpManager>();
        engine::SceneObject* top = h.Create("TopBlocker", popUps);
        top->AddComponent<engine::RectTransform>()->Stretch();
        topBlocker = top->AddComponent<engine::NonDrawingGraphic>();
        manager->topBlockRaycaster = engine::RefTo(topBlocker);
        popUps->SetActive(true);
        h.Step();
    }
    // The pop-up manager's top blocker takes every touch.
    bool blocked() const { return topBlocker->raycastTarget; }

    engine::SceneObject* Target(Vec2 at) {
        engine::SceneObject* target = h.Create("Target");
        target->transform().SetPosition(at);
        return target;
    }
    CameraFocus::Callback Done() {
        // Counts instead of setting a flag, so that a callback made twice shows.
        return [this] { ++calls; };
    }
    // One fixed step.
    void FixedStep() { h.world().StepFrame(engine::kFixedStepTicks); }
    // Fixed steps until the move called back (at most `limit`); the step it did.
    int StepsUntilDone(int limit = 400) {
        // The count in calls is not reset here, so a test that waits again has to set it to 0
        // first, or the first step would already pass as the end. The sizes collected along the
        // way are not cleared either.
        for (int step = 1; step <= limit; ++step) {
            FixedStep();
            sizes.push_back(camera->orthographicSize);
            if (calls > 0) return step;
        }
        // Differs from every real step number, so a move that never ends fails the comparison with
        // the expected count.
        return -1;
    }

    engine::RectTransform* screenArea = nullptr;
    engine::RectTransform* focusArea = nullptr;
    CameraFocus* focus = nullptr;
    std::vector<float> sizes;
    int calls = 0;
    engine::NonDrawingGraphic* topBlocker = nullptr;
};

TEST_F(Focus, AGlideZoomsInOverTwentyThreeStepsAndLandsOnTheAim) {
    focus->CallTargetAndZoom(Target({1, 0.5f}), Done(), 0.7f);
    EXPECT_EQ(StepsUntilDone(), 23);
    // The size falls by 0.135 a step. After 22 steps it is 3.03, and the 23rd step lands on 3
    // exactly.
    EXPECT_FLOAT_EQ(sizes[0], 5.865f);
    EXPECT_FLOAT_EQ(sizes[1], 5.73f);
    EXPECT_EQ(sizes[22], 3);
    EXPECT_NEAR(View().x, 1, 1e-5f);
    // The offset of 0.7 is added to the target's height: 0.5 + 0.7 = 1.2.
    EXPECT_NEAR(View().y, 1.2f, 1e-5f);
    // More frames after the end, to show that the callback does not come again.
    h.Step(30);
    EXPECT_EQ(calls, 1);
}

TEST_F(Focus, AGlideFollowsAWalkingPetAndStaysInsideTheRoom) {
    engine::SceneObject* pet = Target({1, 0});
    focus->CallTargetAndZoom(pet, Done(), 0.7f);
    for (int step = 0; step < 10; ++step) FixedStep();
    pet->transform().SetPosition({30, 30});  // walked off past the room's corner
    // 10 + 13 makes the usual 23: a moving target changes where the glide ends but not how long it
    // takes.
    EXPECT_EQ(StepsUntilDone(), 13);
    EXPECT_NEAR(View().x, (10 - 3 * 0.5625f) * 0.995f, 1e-5f);
    EXPECT_NEAR(View().y, 3 * 0.995f, 1e-5f);
}

TEST_F(Focus, AGlideFromPetToPetKeepsTheZoomedInSize) {
    camera->orthographicSize = 3;
    focus->CallTargetAndZoom(Target({-2, 0}), Done(), 0.7f);
    EXPECT_EQ(StepsUntilDone(), 23);
    // The glide keeps its full length even though there is nothing to zoom, and it does not swing
    // out on the way.
    for (float size : sizes) EXPECT_EQ(size, 3);
}

TEST_F(Focus, AZoomOutStartsWhereTheViewIs) {
    struct Case {
        float from;
        // The length depends on the size still to be gained at 0.135 a step: 1.5 / 0.135 is 11.1,
        // so 12 steps. From 6 nothing is left, and the single step only ends the move.
        int steps;
    } cases[] = {{3, 23}, {4.5f, 12}, {6, 1}};
    for (const Case& c : cases) {
        calls = 0;
        camera->orthographicSize = c.from;
        focus->CallUnfocus(Done());
        EXPECT_EQ(StepsUntilDone(), c.steps) << c.from;
        EXPECT_EQ(camera->orthographicSize, 6) << c.from;
    }
}

TEST_F(Focus, AZoomOutPushesTheGrowingViewBackIntoTheRoom) {
    camera->orthographicSize = 3;
    // Allowed at size 3, where the limits are about 8.27 and 2.985. At size 6 they shrink to about
    // 6.59 and 0, so the view has to be moved while it grows.
    camera->object().transform().SetPosition({8, 2.9f});
    focus->CallUnfocus(Done());
    StepsUntilDone();
    EXPECT_NEAR(View().x, (10 - 6 * 0.5625f) * 0.995f, 1e-5f);
    EXPECT_EQ(View().y, 0) << "a view as high as the room stays on its centre";
}

TEST_F(Focus, APanToAPointInViewEndsOnItsFirstStep) {
    focus->CallTarget(Target({0.5f, 0.5f}), Done());
    EXPECT_TRUE(blocked());
    EXPECT_EQ(StepsUntilDone(), 1);
    EXPECT_FALSE(blocked());
    // The point is already inside the focus area, so the view makes one small move towards it and
    // does not travel on to centre it.
    EXPECT_LE(Vec2::Distance(View(), {0, 0}), 0.015f);
    EXPECT_GT(View().x, 0);
    h.Step(30);
    EXPECT_EQ(calls, 1);
}

TEST_F(Focus, APanBeyondTheRoomsEdgeEndsAtTheEdge) {
    camera->orthographicSize = 5;
    // The target at 50 cannot be reached, so the pan has to end because the bounds hold the view
    // and not because it arrived.
    focus->CallTarget(Target({50, 0}), Done());
    const int steps = StepsUntilDone();
    // This also rules out the -1 of a pan that never ended.
    ASSERT_GT(steps, 1);
    EXPECT_EQ(View().x, drag->clampCameraPos().x);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(blocked());
}

TEST_F(Focus, APanThatNeverGetsThereGivesUpAfterThreeSeconds) {
    focusArea->pivot = {0, 0};  // the screen's centre lies on the area's edge: never inside
    const float started = engine::Time::time();
    focus->CallTarget(Target({-1, 0}), Done());
    StepsUntilDone();
    EXPECT_NEAR(View().x, -1, 1e-5f) << "it got there, yet never inside the area";
    const float took = engine::Time::time() - started;
    EXPECT_GE(took, 3.0f);
    // Time advances in whole steps, so the three seconds are overshot by a little.
    EXPECT_LT(took, 3.04f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(blocked());
}

TEST_F(Focus, ANewMoveReplacesTheRunningOneWithoutItsCallback) {
    // The pan can now end only by its time limit, which keeps it running when the glide replaces
    // it.
    focusArea->pivot = {0, 0};
    int panCalls = 0;
    focus->CallTarget(Target({-1, 0}), [&] { ++panCalls; });
    FixedStep();
    ASSERT_TRUE(blocked());
    focus->CallTargetAndZoom(Target({0, 0}), Done(), 0.7f);
    EXPECT_FALSE(blocked()) << "the blocker goes with the pan";
    EXPECT_EQ(StepsUntilDone(), 23);
    // A long stretch of further frames, in which a pan that was still alive could make its
    // callback.
    h.Step(200);
    EXPECT_EQ(panCalls, 0);
    EXPECT_EQ(calls, 1);
}

TEST_F(Focus, ACallbackMayStartTheNextMove) {
    // This callback leaves calls at 0, so StepsUntilDone goes on until the zoom-out started inside
    // it is done.
    focus->CallTarget(Target({0, 0}), [this] { focus->CallUnfocus(Done()); });
    camera->orthographicSize = 4.5f;
    EXPECT_EQ(StepsUntilDone(), 13);  // the pan's one step, then the zoom-out's twelve
    EXPECT_EQ(camera->orthographicSize, 6);
    EXPECT_FALSE(blocked());
}

TEST_F(Focus, AMoveWithoutARoomOrATargetEndsAtOnceWithItsCallback) {
    focus->CallTarget(nullptr, Done());
    focus->CallTargetAndZoom(nullptr, Done(), 0.7f);
    // No frame has been stepped: the callbacks ran inside the calls themselves.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Count("CameraFocus.CallTarget: no target, the move ends at once"), 1);
    EXPECT_EQ(Count("CameraFocus.CallTargetAndZoom: no target, the move ends at once"), 1);

    RoomController::UnloadRoom();
    h.Step();
    engine::SceneObject* pet = Target({1, 1});
    focus->CallTarget(pet, Done());
    focus->CallTargetAndZoom(pet, Done(), 0.7f);
    focus->CallUnfocus(Done());
    // A move without a callback is allowed. It is logged like the others, so the log counts 2
    // zoom-outs while calls rises only from 2 to 5.
    focus->CallUnfocus(nullptr);
    EXPECT_EQ(calls, 5);
    EXPECT_FALSE(blocked());
    for (const char* move : {"CallTarget", "CallTargetAndZoom"}) {
        EXPECT_EQ(Count(std::string("CameraFocus.") + move + ": no room loaded, the move ends at once"), 1) << move;
    }
    EXPECT_EQ(Count("CameraFocus.CallUnfocus: no room loaded, the move ends at once"), 2);
    h.Step(30);
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(View(), (Vec2{0, 0}));
}

TEST_F(Focus, AZoomWhoseRoomGoesEndsWithItsCallback) {
    camera->orthographicSize = 3;
    focus->CallUnfocus(Done());
    // One step gets the zoom under way, so the room disappears in the middle of it. The callback
    // still comes, and a caller waiting for it is not left hanging.
    FixedStep();
    RoomController::UnloadRoom();
    h.Step();
    EXPECT_EQ(StepsUntilDone(), 1);
    EXPECT_EQ(Count("CameraFocus.CallUnfocus: the room went, the move ends"), 1);
}

TEST_F(Focus, APointIsSeenOnlyInsideTheViewport) {
    // At size 6 the view reaches 3.375 to each side. The left and lower edges count as seen, the
    // right and upper ones do not.
    const float halfWidth = 6 * 0.5625f;
    struct Case {
        engine::Vec3 point;
        bool seen;
    } cases[] = {{{0, 0, 0}, true}, {{-halfWidth, -6, 0}, true}, {{halfWidth, 0, 0}, false}, {{0, 6, 0}, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(CameraFocus::InfiniteCameraCanSeePoint(*camera, c.point), c.seen) << c.point.x << "," << c.point.y;
    }
}

}  // namespace
}  // namespace camera_test
