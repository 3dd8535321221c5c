/*
 * Feeds presses, moves and releases into the engine's input and checks what the drag makes of
 * them: where the view goes, how it coasts after a release, how the HUD fades, what the pet does
 * and when dust appears. The shared fixture wires camera, touch area, HUD group and hint to one
 * CameraDrag, and gestures are spread over stepped frames. Drag adds a room of known size,
 * LockedDrag covers the states in which panning is refused, and Hold adds a pet for the presses
 * that rest. FirstVisit stays with the plain fixture and follows the keys and hint that a room
 * change leaves behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CameraFixture.h"
#include "engine/store/PrefStore.h"
#include "engine/util/Random.h"
#include "rooms/LoadedRoom.h"

namespace camera_test {
namespace {

using engine::Vec2;

// Room 20 x 12 at size 5 on a 0.5625 screen: x within +-(10 - 2.8125) * 0.995, y within +-(6 - 5) * 0.995.
constexpr float kBoundX = 7.1515625f, kBoundY = 0.995f;

class Drag : public CameraTest {
protected:
    // The view is 5.625 wide and 10 high, so this room leaves space to pan on both axes.
    Drag() { RoomOfSize(20, 12); }
};

TEST_F(Drag, TheRoomFollowsTheFingerOneToOneWithinItsBounds) {
    // The view moves against the finger, which makes the room move with it. One pixel is worth 10
    // / 1920 of a unit on both axes, so 150 pixels give 0.78125. The moves of 5000 pixels run into
    // the bounds.
    struct Case {
        Vec2 pixels;
        Vec2 view;
    } cases[] = {
        {{100, 0}, {-0.5208333f, 0}},  // 100 x (0.5625 x 5 / 1080 x 2)
        {{-100, 0}, {0.5208333f, 0}},
        {{0, -150}, {0, 0.78125f}},
        {{-5000, 0}, {kBoundX, 0}},
        {{5000, 5000}, {-kBoundX, -kBoundY}},
    };
    for (const Case& c : cases) {
        // Each case starts from the centre, or the drag and coast of the one before would add to
        // it.
        camera->object().transform().SetPosition({0, 0});
        const Vec2 dragged = DragBy(c.pixels);
        EXPECT_NEAR(dragged.x, c.view.x, 1e-4f) << c.pixels.x << "," << c.pixels.y;
        EXPECT_NEAR(dragged.y, c.view.y, 1e-4f) << c.pixels.x << "," << c.pixels.y;
        // The coast moves the view without a finger, so the bounds have to hold for it as well.
        // The longest coast makes 22 moves, and 30 frames outlast it.
        h.Step(30);  // the coast is over
        EXPECT_LE(std::abs(View().x), kBoundX + 1e-5f);
        EXPECT_LE(std::abs(View().y), kBoundY + 1e-5f);
    }
}

TEST_F(Drag, TheBoundsFollowTheZoom) {
    EXPECT_NEAR(drag->clampCameraPos().x, kBoundX, 1e-5f);
    EXPECT_NEAR(drag->clampCameraPos().y, kBoundY, 1e-5f);
    camera->orthographicSize = 3;  // zoomed in, the view may travel further
    // At size 3 half the view is 1.6875 wide and 3 high, which leaves 8.27 sideways and 2.985
    // upwards.
    EXPECT_NEAR(drag->clampCameraPos().x, (10 - 3 * 0.5625f) * 0.995f, 1e-5f);
    EXPECT_NEAR(drag->clampCameraPos().y, 3 * 0.995f, 1e-5f);
}

TEST_F(Drag, AViewLargerThanTheRoomStaysOnItsCentre) {
    // Half the room is 2 by 4 and half the view 2.8125 by 5, so the subtraction would give
    // negative limits; they are held at 0 instead.
    RoomOfSize(4, 8);  // narrower and lower than the view
    EXPECT_EQ(drag->clampCameraPos(), (Vec2{0, 0}));
    for (Vec2 pixels : {Vec2{300, 0}, Vec2{-300, 200}}) {
        DragBy(pixels);
        h.Step(30);
        EXPECT_EQ(View(), (Vec2{0, 0}));
    }
}

TEST_F(Drag, AFlickCoastsAtMostAtTheCapAndSlowsToAStop) {
    camera->object().transform().SetPosition({0, 0});
    Press({540, 960});
    h.Step();
    // The last moves are 100 pixels a frame, about 0.52 units, well above the cap of 0.15, so the
    // coast has to start at the cap.
    for (float x : {600.f, 700.f, 800.f}) {
        MoveTo({x, 960});
        h.Step();
    }
    const float released = View().x;
    Release({800, 960});
    h.Step();
    // The coast already begins in the frame of the release, so its first move is measured from the
    // position before it.
    std::vector<float> moves{released - View().x};
    for (int frame = 0; frame < 40; ++frame) {
        const float before = View().x;
        h.Step();
        // Frames at rest are left out, so the number of entries is the length of the coast.
        if (View().x != before) moves.push_back(before - View().x);
    }
    // The last move is 0.15 x 0.95^21, about 0.0511; the next would be about 0.0485 and is not
    // made.
    ASSERT_EQ(moves.size(), 22u);  // 0.15 x 0.95^n stays above 0.05 for n = 0 to 21
    EXPECT_NEAR(moves.front(), 0.15f, 1e-5f);
    for (std::size_t i = 1; i < moves.size(); ++i) EXPECT_NEAR(moves[i], moves[i - 1] * 0.95f, 1e-5f);
}

TEST_F(Drag, TouchingAgainStopsTheCoastAtOnce) {
    // Ends with a release, so the view is coasting when the finger comes down again.
    DragBy({-300, 0});
    Press({540, 960});
    h.Step();
    const Vec2 held = View();
    h.Step(5);
    EXPECT_EQ(View(), held);
    EXPECT_EQ(drag->slideVector, (Vec2{0, 0}));
}

class LockedDrag : public Drag {};

TEST_F(LockedDrag, NoPanNoCoastButTheHudComesBack) {
    struct Lock {
        const char* why;
        // Lambdas without captures convert to plain function pointers, which lets both locks sit
        // in one table.
        void (*set)(bool);
    } locks[] = {
        {"the drag's own lock", [](bool on) { CameraDrag::SetLocked(on); }},
        {"a care action", [](bool on) { CatInteractionUI::OnInteraction = on; }},
    };
    for (const Lock& lock : locks) {
        lock.set(true);
        EXPECT_TRUE(CameraDrag::Locked()) << lock.why;
        // Half faded, so that a return to 1 can only come from the gesture made under the lock.
        hud->alpha = 0.5f;
        DragBy({-400, 0});
        h.Step(30);
        EXPECT_EQ(View(), (Vec2{0, 0})) << lock.why;
        EXPECT_EQ(hud->alpha, 1) << lock.why;
        // Both locks are static, so one left on would make Locked() true in the next round for the
        // wrong reason.
        lock.set(false);
        EXPECT_FALSE(CameraDrag::Locked()) << lock.why;
    }
}

TEST_F(LockedDrag, NoRoomLoadedLocksThePan) {
    RoomController::UnloadRoom();
    h.Step();
    EXPECT_TRUE(CameraDrag::Locked());
    DragBy({-400, 0});
    EXPECT_EQ(View(), (Vec2{0, 0}));
}

TEST_F(Drag, TheTouchAreaSwitchedOffLetsNoTouchThrough) {
    CameraDrag::BoxColliderEnabled(false);
    DragBy({-400, 0});
    EXPECT_EQ(View(), (Vec2{0, 0}));
    // The same drag works once the area is back on, so it was the switch that stopped the first
    // one.
    CameraDrag::BoxColliderEnabled(true);
    DragBy({-400, 0});
    EXPECT_GT(View().x, 0);
}

TEST_F(Drag, AnInterfaceElementOverTheRoomSwallowsThePointer) {
    engine::SceneObject* canvasObject = h.Create("Canvas");
    canvasObject->AddComponent<engine::RectTransform>();
    canvasObject->AddComponent<engine::Canvas>();
    engine::SceneObject* blocker = h.Create("TapBlocker", canvasObject);
    blocker->AddComponent<engine::RectTransform>()->Stretch();
    // It draws nothing, yet it still catches the pointer before the room does.
    blocker->AddComponent<engine::NonDrawingGraphic>();
    h.Step();
    DragBy({-400, 0});
    EXPECT_EQ(View(), (Vec2{0, 0}));
}

// The HUD and the pet while a finger rests on the room.
class Hold : public Drag {
protected:
    // The base fixture is complete at this point, so Pet() can already create objects in its
    // harness.
    Hold() : pet(Pet()) {}
    engine::Animator* pet;
};

TEST_F(Hold, AQuickTapCalmsThePetPuffsDustAndNeverFadesTheHud) {
    engine::Random::Script({5});  // 5 of [5, 7)
    Press({300, 400});
    h.Step();
    Release({300, 400});
    h.Step();
    EXPECT_EQ(pet->CurrentStateName(), "Idle");
    EXPECT_EQ(dust->particleCount(), 5);
    EXPECT_EQ(dust->object().transform().position(), camera->ScreenToWorldPoint({300, 400}));
    // Watching on after the release would reveal a hold timer that the release had failed to stop.
    for (int frame = 0; frame < 40; ++frame) {
        h.Step();
        ASSERT_EQ(hud->alpha, 1);
        ASSERT_TRUE(hud->interactable);
    }
    EXPECT_EQ(pet->CurrentStateName(), "Idle");
}

TEST_F(Hold, ADragPuffsNoDust) {
    DragBy({-200, 0});
    EXPECT_EQ(dust->particleCount(), 0);
}

TEST_F(Hold, ALongHoldPlacesTheObjectFadesTheHudAndBringsItBack) {
    struct Case {
        bool hasItem;
        const char* release;
    } cases[] = {{false, "ObjectPlaced"}, {true, "ComeBack"}};
    // HasItem decides which trigger the release fires: ObjectPlaced without an item, ComeBack with
    // one.
    for (const Case& c : cases) {
        pet->SetBool("HasItem", c.hasItem);
        Press({540, 960});
        h.StepSeconds(0.25);
        EXPECT_EQ(pet->CurrentStateName(), "PlaceObject");
        EXPECT_TRUE(drag->placingObject);
        // The HUD stops taking input as soon as the fade begins, while its alpha needs more time
        // to reach 0.
        EXPECT_FALSE(hud->interactable);
        EXPECT_FALSE(hud->blocksRaycasts);
        h.StepSeconds(0.5);
        EXPECT_EQ(hud->alpha, 0);

        Release({540, 960});
        // 0.15 seconds fall short of the pet's wait of 0.2, and the further 0.1 makes 0.25, which
        // is past it.
        h.StepSeconds(0.15);
        EXPECT_EQ(pet->CurrentStateName(), "PlaceObject") << "the pet waits 0.2 s";
        h.StepSeconds(0.1);
        EXPECT_EQ(pet->CurrentStateName(), c.release);
        EXPECT_FALSE(drag->placingObject);
        h.StepSeconds(0.5);
        EXPECT_EQ(hud->alpha, 1);
        EXPECT_TRUE(hud->interactable);
        EXPECT_TRUE(hud->blocksRaycasts);
    }
}

TEST_F(Hold, AReleaseBeforeTheWaitCancelsTheFadeOut) {
    Press({540, 960});
    // The finger is down for about 0.15 seconds in all, less than the 0.25 after which the long
    // hold has taken effect.
    h.StepSeconds(0.05);
    MoveTo({700, 960});
    h.StepSeconds(0.1);
    Release({700, 960});
    for (int frame = 0; frame < 60; ++frame) {
        h.Step();
        ASSERT_EQ(hud->alpha, 1);
        ASSERT_NE(pet->CurrentStateName(), "PlaceObject");
    }
    EXPECT_FALSE(drag->placingObject);
}

TEST_F(Hold, APetBackInThisRoomBringsTheHudBack) {
    hud->alpha = 0;
    // Room 0 is loaded, so the return of a pet in room 1 must leave the HUD hidden.
    drag->CatIsBack(1);  // another room's pet
    h.StepSeconds(1);
    EXPECT_EQ(hud->alpha, 0);
    drag->CatIsBack(LoadedRoom::ID());
    h.StepSeconds(1);
    EXPECT_EQ(hud->alpha, 1);
}

using FirstVisit = CameraTest;

TEST_F(FirstVisit, TheFirstVisitOfARoomIsMarkedOnce) {
    engine::PrefStore& prefs = engine::Prefs();
    EXPECT_FALSE(prefs.HasKey(CameraDrag::NewRoomTutorialKey)) << "room 0 writes nothing";
    EXPECT_FALSE(hint->activeSelf());

    RoomController::LoadRoom(1);
    EXPECT_EQ(prefs.GetInt(CameraDrag::NewRoomTutorialKey), 1);
    EXPECT_TRUE(hint->activeSelf());
    EXPECT_EQ(prefs.GetInt("FirstTimeInRoom_1"), 1);
    EXPECT_EQ(Count("NEED TO CREATE NEW ROOM OFFER!!"), 1);

    // Hidden by hand, so that a second showing would be noticed.
    hint->SetActive(false);
    RoomController::LoadRoom(2);
    EXPECT_FALSE(hint->activeSelf()) << "the hint shows once";
    EXPECT_EQ(prefs.GetInt("FirstTimeInRoom_2"), 1);

    RoomController::LoadRoom(1);
    // The line was logged once for room 1 and once for room 2; going back to room 1 adds none.
    EXPECT_EQ(Count("NEED TO CREATE NEW ROOM OFFER!!"), 2) << "a second visit is no first one";
    EXPECT_FALSE(prefs.HasKey("FirstTimeInRoom_0"));
}

TEST_F(FirstVisit, TheBoundsComeFromTheRoomsExtentAroundItsOrigin) {
    RoomOfSize(20, 12);
    // Half of 20 and half of 12 on either side of the origin, although the Bounds that the fixture
    // passes in begin elsewhere.
    EXPECT_EQ(drag->limitMinX, -10);
    EXPECT_EQ(drag->limitMaxX, 10);
    EXPECT_EQ(drag->limitMinY, -6);
    EXPECT_EQ(drag->limitMaxY, 6);
    EXPECT_FLOAT_EQ(drag->aspectRatio, 0.5625f);
}

}  // namespace
}  // namespace camera_test
