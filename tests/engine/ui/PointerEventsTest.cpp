/*
 * Follows taps and drags from a screen point to the handlers that get called. The scene has a
 * button in the middle of the screen and a world object behind it, each with a log, so a test can
 * compare the exact order of events. Interface elements are asked first; where none takes the
 * pointer, the WorldRaycaster service looks for an object at the world point. The press picks the
 * target, and the drag and release that follow go to that same target. The fake service is
 * installed for each test and removed after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/NonDrawingGraphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/WorldRaycaster.h"
#include "engine/util/Services.h"
#include "UiFrame.h"

namespace {

using engine::PointerEventData;
using engine::Vec2;

// Notes every pointer event it is handed.
class PointerLog : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerClickHandler,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
public:
    std::vector<std::string> events;
    // Copies, not references, so each entry keeps what the event said at that moment. Entry i
    // belongs to events[i]; both lists grow together in Note.
    std::vector<PointerEventData> data;
    void OnPointerDown(PointerEventData& d) override { Note("down", d); }
    void OnPointerUp(PointerEventData& d) override { Note("up", d); }
    void OnPointerClick(PointerEventData& d) override { Note("click", d); }
    void OnBeginDrag(PointerEventData& d) override { Note("begin", d); }
    void OnDrag(PointerEventData& d) override { Note("drag", d); }
    void OnEndDrag(PointerEventData& d) override { Note("end", d); }

private:
    void Note(const char* what, const PointerEventData& d) {
        events.emplace_back(what);
        data.push_back(d);
    }
};

// Colliders as physics would report them: circles of radius 1 around the listed objects.
class FakeColliders : public engine::WorldRaycaster {
public:
    std::vector<engine::SceneObject*> objects;
    engine::SceneObject* HitTest(Vec2 world) override {
        // Goes backwards, so where circles overlap the object listed last wins. A point exactly 1
        // away still counts as a hit, and no hit gives null.
        for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
            if (Vec2::Distance((*it)->transform().position(), world) <= 1) return *it;
        }
        return nullptr;
    }
};

class PointerEvents : public test::UiFrame {
protected:
    void SetUp() override {
        UiFrame::SetUp();
        colliders = std::make_shared<FakeColliders>();
        // The test keeps its own pointer to the same colliders, so it can change the list after
        // the service is installed.
        engine::Services::Install<engine::WorldRaycaster>(colliders);
        room = tw.Create("RoomDrag");
        roomLog = room->AddComponent<PointerLog>();
        // The room stays at the world origin, which the camera shows at the centre of the screen,
        // right behind the button. Any tap the button lets through therefore lands on the room.
        colliders->objects.push_back(room);
        button = Element("Button", {270, 480}, {100, 100});
        button->AddComponent<engine::NonDrawingGraphic>();
        buttonLog = button->AddComponent<PointerLog>();
    }
    void TearDown() override {
        // The colliders hold bare pointers to scene objects, so the service goes before the base
        // teardown can leave them dangling.
        engine::Services::Remove<engine::WorldRaycaster>();
        UiFrame::TearDown();
    }
    std::shared_ptr<FakeColliders> colliders;
    engine::SceneObject* room = nullptr;
    engine::SceneObject* button = nullptr;
    PointerLog* roomLog = nullptr;
    PointerLog* buttonLog = nullptr;
};

using Events = std::vector<std::string>;

TEST_F(PointerEvents, AnInterfaceHitSwallowsThePointer) {
    Tap({270, 480});
    EXPECT_EQ(buttonLog->events, (Events{"down", "up", "click"}));
    EXPECT_TRUE(roomLog->events.empty());
}

TEST_F(PointerEvents, ScenesObjectsGetTheWorldPointWhereNoInterfaceIs) {
    // The point is about 0.71 from the room's centre, within the radius of 1.
    const Vec2 screen = camera->WorldToScreenPoint({0.5f, -0.5f});  // inside the collider, off the button
    ASSERT_FALSE(buttonLog->objectPtr() == nullptr);
    button->SetActive(false);
    Tap(screen);
    ASSERT_EQ(roomLog->events, (Events{"down", "up", "click"}));
    EXPECT_NEAR(roomLog->data[0].pressWorldPosition.x, 0.5f, 1e-4f);
    EXPECT_NEAR(roomLog->data[0].pressWorldPosition.y, -0.5f, 1e-4f);
    EXPECT_FALSE(roomLog->data[2].dragging);
}

// One way to make the button stop taking taps. The change is a plain function pointer, so its
// lambda cannot capture anything and works only on the object it is given.
struct PassCase {
    const char* name;
    void (*change)(engine::SceneObject& button);
};

class PassThrough : public PointerEvents, public ::testing::WithParamInterface<PassCase> {};

TEST_P(PassThrough, ElementsThatTakeNoTapsLetItThrough) {
    GetParam().change(*button);
    Tap({270, 480});
    EXPECT_TRUE(buttonLog->events.empty());
    // The room gets the full sequence, so the press itself passed through and not just the click.
    EXPECT_EQ(roomLog->events, (Events{"down", "up", "click"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PassThrough,
    ::testing::Values(
        PassCase{"NotATapTarget", [](engine::SceneObject& b) { b.GetComponent<engine::Graphic>()->raycastTarget = false; }},
        PassCase{"GroupDoesNotBlock", [](engine::SceneObject& b) { b.AddComponent<engine::CanvasGroup>()->blocksRaycasts = false; }},
        PassCase{"GraphicDisabled", [](engine::SceneObject& b) { b.GetComponent<engine::Graphic>()->SetEnabled(false); }},
        PassCase{"ObjectInactive", [](engine::SceneObject& b) { b.SetActive(false); }}),
    [](const auto& info) { return info.param.name; });

TEST_F(PointerEvents, TheTopMostElementTakesTheTapAndEventsBubbleToAHandler) {
    engine::SceneObject* icon = Element("Icon", {0, 0}, {40, 40}, button);
    icon->AddComponent<engine::NonDrawingGraphic>();  // no handler of its own
    Element("Cover", {400, 480}, {100, 100})->AddComponent<engine::NonDrawingGraphic>();
    Tap({270, 480});
    EXPECT_EQ(buttonLog->events, (Events{"down", "up", "click"}));
    ASSERT_FALSE(buttonLog->data.empty());
    // The hit names the icon, the element really under the pointer, although the handler was found
    // on its parent.
    EXPECT_EQ(buttonLog->data[0].hit.Get(), icon);
}

TEST_F(PointerEvents, ADragStaysWithThePressAndEndsAfterTheClick) {
    Press({270, 480});
    Frame();
    MoveTo({275, 480});  // under the threshold: no drag yet
    Frame();
    MoveTo({300, 480});
    MoveTo({400, 500});  // off the button: the press keeps it
    Frame();
    Release({400, 500});
    Frame();
    // There is no click: the release at x 400 is off the button, which ends at 320. Up comes
    // before the end of the drag.
    EXPECT_EQ(buttonLog->events, (Events{"down", "begin", "drag", "drag", "up", "end"}));
    // Measured from the previous move, not from the press: 300 - 275 = 25. The small move counts
    // as a position even though it started no drag.
    EXPECT_EQ(buttonLog->data[2].delta, (Vec2{25, 0}));
    // Both moves were injected before one frame, yet each gives its own drag event: 400 - 300 =
    // 100 and 500 - 480 = 20.
    EXPECT_EQ(buttonLog->data[3].delta, (Vec2{100, 20}));
    EXPECT_TRUE(buttonLog->data[4].dragging);
    EXPECT_TRUE(roomLog->events.empty());
}

TEST_F(PointerEvents, AReleaseOverThePressedObjectClicksAfterADragToo) {
    colliders->objects.clear();
    button->SetActive(false);
    colliders->objects.push_back(room);
    const Vec2 start = camera->WorldToScreenPoint({0, 0});
    Press(start);
    MoveTo(start + Vec2{40, 0});
    Frame();
    Release(start + Vec2{40, 0});
    Frame();
    // The release is still over the pressed room, so a click comes despite the drag, after up and
    // before end.
    EXPECT_EQ(roomLog->events, (Events{"down", "begin", "drag", "up", "click", "end"}));
    // The click carries the dragging flag, which lets a handler tell it from a plain tap.
    EXPECT_TRUE(roomLog->data[4].dragging);
}

TEST_F(PointerEvents, AButtonClicksOnlyWhileInteractable) {
    auto* real = button->AddComponent<engine::Button>();
    int clicks = 0;
    auto connection = real->onClick.Connect([&] { ++clicks; });
    Tap({270, 480});
    // The group switches off the button below it without touching the button's own settings; the
    // second tap then adds no click.
    button->AddComponent<engine::CanvasGroup>()->interactable = false;
    Tap({270, 480});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEvents, TapFindsTheObjectsScreenPoint) {
    ASSERT_TRUE(engine::EventSystem::Tap(*button));
    Frame();
    EXPECT_EQ(buttonLog->events, (Events{"down", "up", "click"}));
    button->SetActive(false);
    // An inactive object cannot be tapped, and the result says so.
    EXPECT_FALSE(engine::EventSystem::Tap(*button));
    // The collider follows the move, because HitTest reads the object's position at each call. Tap
    // has to find the new screen point through the camera.
    room->transform().SetPosition({2, 3});
    ASSERT_TRUE(engine::EventSystem::Tap(*room));
    Frame();
    EXPECT_EQ(roomLog->events, (Events{"down", "up", "click"}));
}

TEST_F(PointerEvents, ADestroyedPressTargetIsNeverCalled) {
    Press({270, 480});
    Frame();
    // The target goes away between press and release, while the pointer is still down on it. The
    // release must then find no handler to call.
    engine::Destroy(button);
    Frame();
    Release({270, 480});
    Frame();
    SUCCEED();  // no call into the destroyed handler (the sanitizer build checks it)
}

}  // namespace
