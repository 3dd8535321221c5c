/*
 * Checks colliders that live on the canvas: they are measured in canvas units, sit in the
 * Interface physics space and never touch the room's colliders. The helpers build one object per
 * side, Token on the canvas and RoomThing in the world, and both write to one shared journal, so a
 * test can tell from the names who heard what. Queries that name no space look at the room; those
 * passing PhysicsSpace::Interface look at the canvas. Tests call Frame() after building the scene
 * and before stepping or pressing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "engine/physics/CircleCollider.h"
#include "engine/time/GameClock.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiFrame.h"

namespace {

using engine::PhysicsSpace;
using engine::Vec2;

// Notes "<object>:<event>" for every pointer event it takes.
class PointerLog : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IDragHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerClickHandler {
public:
    explicit PointerLog(std::vector<std::string>& journal) : journal(journal) {}
    void OnPointerDown(engine::PointerEventData&) override { Note("down"); }
    void OnDrag(engine::PointerEventData&) override { Note("drag"); }
    void OnPointerUp(engine::PointerEventData&) override { Note("up"); }
    void OnPointerClick(engine::PointerEventData&) override { Note("click"); }

private:
    void Note(const char* what) { journal.push_back(object().name() + ":" + what); }
    std::vector<std::string>& journal;
};

// The screen canvas drawn at twice its units (270 x 480 canvas units on 540 x 960 pixels), its
// centre, canvas point (0, 0), at pixel (270, 480); the room camera sees the world's origin there.
class InterfaceColliders : public test::UiFrame {
protected:
    // The base frame must be set up first, because the scaler is added to its canvasObject.
    // Gravity is switched off so that bodies move only by the velocity a test gives them. With 540
    // x 960 pixels over {270, 480} units, one canvas unit is two pixels.
    void SetUp() override {
        test::UiFrame::SetUp();
        engine::PhysicsLayers::Reset();
        physics.SetGravity({0, 0});
        canvasObject->AddComponent<engine::CanvasScaler>()->referenceResolution = {270, 480};
    }
    void TearDown() override {
        // Layer names are static state shared by the whole test program, so they are reset on both
        // sides of each test.
        engine::PhysicsLayers::Reset();
        test::UiFrame::TearDown();
    }
    // An element centred on canvas point `at`, with a collider of `radius` canvas units.
    engine::SceneObject* Token(const char* name, Vec2 at, float radius, engine::SceneObject* parent = nullptr) {
        // Adding half the canvas size, {135, 240}, turns a point counted from the canvas centre
        // into one counted from its corner. The square is 2 * radius wide, so the collider's
        // circle just fits inside it.
        engine::SceneObject* o = Element(name, at + Vec2{135, 240}, {2 * radius, 2 * radius}, parent);
        o->AddComponent<engine::CircleCollider>()->radius = radius;
        o->AddComponent<PointerLog>(journal);
        return o;
    }
    // The room's counterpart of Token: `at` and `radius` are world units, and it also logs
    // contacts, so a meeting with the interface would show in the journal.
    engine::SceneObject* RoomThing(const char* name, Vec2 at, float radius) {
        engine::SceneObject* o = tw.Create(name);
        o->transform().SetPosition(at);
        o->AddComponent<engine::CircleCollider>()->radius = radius;
        o->AddComponent<PointerLog>(journal);
        o->AddComponent<test::ContactLog>(journal);
        return o;
    }
    void Steps(int steps) { tw.Step(steps, engine::kFixedStepTicks); }
    static std::vector<std::string> Names(const std::vector<engine::Collider*>& hits) {
        std::vector<std::string> names;
        for (const engine::Collider* c : hits) names.push_back(c->object().name());
        return names;
    }

    // Built on the base class's tw, which is constructed earlier and destroyed later than this
    // member.
    engine::PhysicsWorld physics{tw.world};
    std::vector<std::string> journal;
};

// Both objects sit at their own space's origin. The token's radius of 25 canvas units takes in x =
// 20 but not x = 30, while the same calls without a space find only the pet.
TEST_F(InterfaceColliders, MeasureCanvasUnitsAndNeverMeetTheRoom) {
    engine::SceneObject* token = Token("Token", {0, 0}, 25);
    token->AddComponent<engine::PhysicsBody>();  // dynamic: it would bump into the pet in one world
    token->AddComponent<test::ContactLog>(journal);
    RoomThing("Pet", {0, 0}, 1);
    Frame();
    Steps(2);
    EXPECT_TRUE(journal.empty()) << "the room's pet and the interface's token lie on each other";

    using Hits = std::vector<std::string>;
    EXPECT_EQ(Names(physics.OverlapPointAll({20, 0}, engine::PhysicsLayers::kAll, PhysicsSpace::Interface)),
              Hits{"Token"}) << "25 canvas units, 50 pixels";
    EXPECT_TRUE(physics.OverlapPointAll({30, 0}, engine::PhysicsLayers::kAll, PhysicsSpace::Interface).empty());
    EXPECT_EQ(Names(physics.OverlapPointAll({0.5f, 0})), Hits{"Pet"});
    EXPECT_EQ(Names(physics.OverlapCircleAll({0, 0}, 5)), Hits{"Pet"});
    // The ray starts at x = -100 and meets the circle of radius 25 on its near side, at x = -25;
    // the point comes back in canvas units, not pixels.
    const auto ray = physics.Raycast({-100, 0}, {1, 0}, 200, engine::PhysicsLayers::kAll, PhysicsSpace::Interface);
    ASSERT_TRUE(ray);
    EXPECT_EQ(ray->collider->object().name(), "Token");
    EXPECT_NEAR(ray->point.x, -25, 1e-3f);
}

// The ball starts as a room object with a body and is moved after its first step, so its existing
// body and collider have to change space rather than be created there.
TEST_F(InterfaceColliders, AnObjectPutIntoTheCanvasTakesItsBodyAlong) {
    engine::SceneObject* ball = RoomThing("Ball", {0, 0}, 1);
    ball->AddComponent<engine::PhysicsBody>();
    Frame();
    Steps(1);
    // With false the ball keeps its local values instead of its place in the world, so its radius
    // of 1 now means one canvas unit: 0.5 is inside, 1.5 outside.
    ball->SetParent(canvasObject, false);
    ball->transform().SetLocalPosition({0, 0});
    Steps(1);
    EXPECT_TRUE(physics.OverlapPointAll({0, 0}).empty());
    EXPECT_EQ(physics.OverlapPoint({0.5f, 0}, engine::PhysicsLayers::kAll, PhysicsSpace::Interface),
              ball->GetComponent<engine::Collider>());
    EXPECT_EQ(physics.OverlapPoint({1.5f, 0}, engine::PhysicsLayers::kAll, PhysicsSpace::Interface), nullptr);
}

// Fifty steps make one second, so 500 units a second is 10 canvas units a step. The transform's
// position is in pixels and therefore moves 1000, while the body's velocity stays in canvas units.
TEST_F(InterfaceColliders, AFlyingElementMovesInCanvasUnitsAtTheBoothsSpeeds) {
    engine::SceneObject* ball = Token("Ball", {0, 0}, 10);
    auto* body = ball->AddComponent<engine::PhysicsBody>();
    body->SetVelocity({500, 0});  // past the 2 units a step Box2D would allow a metre of one unit
    Frame();
    const Vec2 start = ball->transform().position();
    Steps(50);
    EXPECT_NEAR(ball->transform().position().x - start.x, 1000, 0.5f) << "500 canvas units, 1000 pixels";
    EXPECT_NEAR(body->velocity().x, 500, 1e-2f);
}

TEST_F(InterfaceColliders, AnElementIsPressedAndDraggedByItsColliderInDrawingOrder) {
    Picture("Below", {135, 240}, {100, 100}, {1, 0, 0, 1});
    Token("Ring", {0, 0}, 40);
    RoomThing("Pet", {0, 0}, 3);
    Frame();
    const Vec2 centre{270, 480};
    Press(centre);
    Frame();
    // 100 pixels are 50 canvas units, outside the ring's radius of 40. The drag and the release
    // still go to the ring, because it took the press.
    MoveTo(centre + Vec2{100, 0});
    Frame();
    Release(centre + Vec2{100, 0});  // off the ring: no click
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"Ring:down", "Ring:drag", "Ring:up"}))
        << "drawn over the picture; the room's pet behind never hears of it";

    journal.clear();
    Picture("Above", {135, 240}, {100, 100}, {0, 1, 0, 1});
    Tap(centre);
    EXPECT_TRUE(journal.empty()) << "a picture drawn later covers the ring";
}

// The offset puts the collider at x = 30 to 50, clear of the cover, which reaches only 10 units
// from the middle. A tap aimed at the element's own position would land on the cover and leave the
// journal empty.
TEST_F(InterfaceColliders, ATapByNamePressesTheElementsColliderCentre) {
    engine::SceneObject* ring = Token("Ring", {0, 0}, 10);
    ring->GetComponent<engine::Collider>()->offset = {40, 0};
    Picture("Cover", {135, 240}, {20, 20}, {0, 1, 0, 1});  // over the element's own centre
    Frame();
    ASSERT_TRUE(engine::EventSystem::Tap(*ring));
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"Ring:down", "Ring:up", "Ring:click"}));
}

}  // namespace
