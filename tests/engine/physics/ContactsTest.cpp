/*
 * Checks which contact events colliders raise, in what order, and what handlers may do while
 * events are delivered. Objects made by the fixture write what they hear into a shared journal as
 * text, and Take hands over the entries and empties it, so each comparison covers only the steps
 * since the last one. The parameterised suite covers the kinds of pair; the other tests follow
 * pairs over time, through handlers that change the scene, across layers and over repeated runs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "PhysicsScene.h"

namespace {

using engine::BodyType;
using engine::Vec2;
using test::PhysicsScene;
using ::testing::UnorderedElementsAre;

struct PairCase {
    // Also becomes the test's name suffix, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::optional<BodyType> a, b;  // none: a collider without a body
    bool aTrigger, bTrigger;
    // The whole journal in its exact order; empty means the pair stays silent.
    std::vector<std::string> events;
};

class PairKinds : public PhysicsScene, public ::testing::WithParamInterface<PairCase> {};

TEST_P(PairKinds, OverlappingPairsHearWhatTheirKindsAllow) {
    const PairCase& c = GetParam();
    // Radii of 0.5 with centres 0.6 apart overlap from the start. Three steps instead of one also
    // show that a lasting overlap does not repeat its enter event.
    Ball("A", {0, 0}, 0.5f, c.a, c.aTrigger);
    Ball("B", {0.6f, 0}, 0.5f, c.b, c.bTrigger);
    Steps(3);
    EXPECT_EQ(Take(), c.events);
}

// An entry reads listener, event, then the other collider's object and its body's object. For a
// collider without a body the last two are the same object.
const std::vector<std::string> kCollision{"A:collision-enter:B/B", "B:collision-enter:A/A"};
const std::vector<std::string> kTrigger{"A:trigger-enter:B/B", "B:trigger-enter:A/A"};

// Solid pairs are heard only if at least one side is dynamic. One trigger in the pair is enough
// for trigger events, even between a static body and a collider without one, and no collision
// events come with them.
INSTANTIATE_TEST_SUITE_P(
    Physics, PairKinds,
    ::testing::Values(PairCase{"DynamicOnStatic", BodyType::Dynamic, BodyType::Static, false, false, kCollision},
                      PairCase{"DynamicOnDynamic", BodyType::Dynamic, BodyType::Dynamic, false, false, kCollision},
                      PairCase{"DynamicOnKinematic", BodyType::Dynamic, BodyType::Kinematic, false, false, kCollision},
                      PairCase{"DynamicOnBodiless", BodyType::Dynamic, std::nullopt, false, false, kCollision},
                      PairCase{"KinematicOnStatic", BodyType::Kinematic, BodyType::Static, false, false, {}},
                      PairCase{"KinematicOnKinematic", BodyType::Kinematic, BodyType::Kinematic, false, false, {}},
                      PairCase{"StaticOnBodiless", BodyType::Static, std::nullopt, false, false, {}},
                      PairCase{"DynamicInTrigger", BodyType::Dynamic, BodyType::Static, false, true, kTrigger},
                      PairCase{"KinematicInStaticTrigger", BodyType::Kinematic, BodyType::Static, false, true, kTrigger},
                      PairCase{"KinematicInKinematicTrigger", BodyType::Kinematic, BodyType::Kinematic, false, true,
                               kTrigger},
                      PairCase{"StaticInTrigger", BodyType::Static, std::nullopt, false, true, kTrigger},
                      PairCase{"TwoTriggersWithoutDynamic", BodyType::Kinematic, std::nullopt, true, true, kTrigger},
                      PairCase{"TwoTriggersOneDynamic", BodyType::Dynamic, std::nullopt, true, true, kTrigger}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsScene, ABodyPassingThroughATriggerEntersThenExitsOnce) {
    for (auto [type, name] : {std::pair{BodyType::Dynamic, "dynamic"}, std::pair{BodyType::Kinematic, "kinematic"}}) {
        SCOPED_TRACE(name);
        engine::SceneObject* gate = Block("Gate", {0, 0}, {1, 1}, true);
        engine::SceneObject* ball = Ball("Ball", {-3, 0}, 0.25f, type);
        // At 0.2 units a step, 60 steps take the ball from -3 to about 9, well out on the far side
        // of the gate.
        ball->GetComponent<engine::PhysicsBody>()->SetVelocity({10, 0});
        Steps(60);
        EXPECT_EQ(Take(), (std::vector<std::string>{"Gate:trigger-enter:Ball/Ball", "Ball:trigger-enter:Gate/Gate",
                                                    "Gate:trigger-exit:Ball/Ball", "Ball:trigger-exit:Gate/Gate"}));
        engine::Destroy(gate);
        engine::Destroy(ball);
        // Lets the destruction take effect before the next round puts a new gate and ball in the
        // same places.
        Steps();
    }
}

TEST_F(PhysicsScene, ABodyRestingInATriggerEntersOnceAndASwitchedOffTriggerEndsWithoutExit) {
    engine::SceneObject* zone = Block("Zone", {0, 0}, {2, 2}, true);
    Ball("Ball", {0, 0}, 0.25f);
    Steps(30);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Zone:trigger-enter:Ball/Ball", "Ball:trigger-enter:Zone/Zone"}));

    auto* box = zone->GetComponent<engine::BoxCollider>();
    box->SetEnabled(false);
    Steps(5);
    EXPECT_TRUE(Take().empty()) << "switching off ends the pair without an exit";
    // The pair was forgotten when the box was switched off, so the overlap counts as new and
    // enters again. Which side hears first is not fixed here.
    box->SetEnabled(true);
    Steps(5);
    EXPECT_THAT(Take(), UnorderedElementsAre("Zone:trigger-enter:Ball/Ball", "Ball:trigger-enter:Zone/Zone"));
}

TEST_F(PhysicsScene, ResizingATouchingColliderKeepsThePairWithoutNewEvents) {
    Block("Zone", {0, 0}, {2, 2}, true);
    engine::SceneObject* ball = Ball("Ball", {0, 0}, 0.25f);
    Steps(3);
    // Throws away the enter events so that the check below sees only what the resize causes.
    Take();
    ball->GetComponent<engine::CircleCollider>()->SetRadius(0.4f);
    Steps(3);
    EXPECT_TRUE(Take().empty());
}

TEST_F(PhysicsScene, AHandlerDestroyingTheOtherBodysObjectHearsNothingMoreOfIt) {
    // The body sits on the parent while the collider and the log sit on the child. Events name the
    // child as collider object, and destroying the body's object takes the child with it.
    engine::SceneObject* rider = tw.Create("Rider");
    Body(rider, BodyType::Dynamic);
    engine::SceneObject* seat = tw.Create("Seat", rider);
    seat->AddComponent<engine::CircleCollider>()->radius = 0.25f;
    seat->AddComponent<test::ContactLog>(journal);
    Block("Trap", {0, 0}, {1, 1}, true)->GetComponent<test::ContactLog>()->react = [&](const engine::Contact& c) {
        journal.push_back("destroy " + c.otherBodyObject.name());
        engine::Destroy(&c.otherBodyObject);
    };
    // A second trigger in the same place gives the seat another contact in the same step, so
    // events about it can still be waiting when the first handler destroys the rider.
    Block("Second", {0, 0}, {1, 1}, true);
    Steps(5);
    const std::vector<std::string> events = Take();
    const auto destroyed = std::find(events.begin(), events.end(), "destroy Rider");
    ASSERT_NE(destroyed, events.end());
    // Looks for the name anywhere in an entry, so it catches the seat both as listener and as the
    // other side. Entries before the destruction may still name it.
    for (auto it = destroyed + 1; it != events.end(); ++it) EXPECT_EQ(it->find("Seat"), std::string::npos) << *it;
}

TEST_F(PhysicsScene, AHandlerMayRetypeMoveResizeAndSwitchOffDuringContacts) {
    engine::SceneObject* ball = Ball("Ball", {-1, 0}, 0.25f);
    auto* body = ball->GetComponent<engine::PhysicsBody>();
    body->SetVelocity({10, 0});
    engine::SceneObject* gate = Block("Gate", {0, 0}, {0.5f, 0.5f}, true);
    // Runs in the middle of event delivery and changes both sides of the pair being reported. The
    // cast holds because the only other collider in the scene is the ball's circle.
    gate->GetComponent<test::ContactLog>()->react = [&](const engine::Contact& c) {
        auto* other = c.otherBodyObject.GetComponent<engine::PhysicsBody>();
        other->SetType(BodyType::Kinematic);
        c.otherBodyObject.transform().SetPosition({5, 5});
        c.other.SetEnabled(false);
        static_cast<engine::CircleCollider&>(c.other).SetRadius(2);
        c.other.SetEnabled(true);
        c.collider.SetEnabled(false);
    };
    Steps(20);
    EXPECT_EQ(body->velocity(), Vec2(0, 0));
    EXPECT_EQ(ball->transform().position(), Vec2(5, 5));
    // The point is 1.5 from the ball's new centre: outside the old radius of 0.25, inside the new
    // one of 2. It also shows that the collider is back on.
    EXPECT_EQ(physics.OverlapPoint({6.5f, 5}), ball->GetComponent<engine::Collider>()) << "the new size holds";
    // Both sides still hear the enter, and no exit follows even though the ball was carried off
    // and the gate switched off.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Ball:trigger-enter:Gate/Gate", "Gate:trigger-enter:Ball/Ball"}));
}

TEST_F(PhysicsScene, EventsNameTheColliderObjectAndItsBodysObject) {
    engine::SceneObject* cart = tw.Create("Cart");
    Body(cart, BodyType::Dynamic);
    engine::SceneObject* wheel = tw.Create("Wheel", cart);
    wheel->AddComponent<engine::CircleCollider>()->radius = 0.25f;
    // The log is on the body's object, not on the wheel: contacts of a child collider are heard by
    // the object that holds the body.
    cart->AddComponent<test::ContactLog>(journal);
    Block("Zone", {0, 0}, {2, 2}, true);
    Steps(2);
    EXPECT_THAT(Take(), UnorderedElementsAre("Zone:trigger-enter:Wheel/Cart", "Cart:trigger-enter:Zone/Zone"));
}

TEST_F(PhysicsScene, LayersThatDoNotCollideNeverTouch) {
    engine::PhysicsLayers::SetName(11, "Fish");
    engine::PhysicsLayers::SetName(12, "Pets");
    engine::PhysicsLayers::SetCollision(11, 12, false);
    physics.SetGravity({0, -10});
    Block("Pond", {0, 0}, {4, 1}, false, "Fish");
    Block("Floor", {10, 0}, {4, 1}, false, "Default");
    engine::SceneObject* pet = Ball("Pet", {0, 2}, 0.25f);
    // Set after the collider was added but before the first step, early enough for the layer to
    // decide what it touches.
    pet->GetComponent<engine::Collider>()->layer = "Pets";
    engine::SceneObject* toy = Ball("Toy", {10, 2}, 0.25f);
    toy->GetComponent<engine::Collider>()->layer = "Pets";
    Steps(100);
    // Two seconds of free fall at 10 cover about 20 units, so a pet that nothing stops ends far
    // below the pond.
    EXPECT_LT(pet->transform().position().y, -2) << "falls through the fish layer";
    EXPECT_GT(toy->transform().position().y, 0.5f) << "rests on the default layer";
    EXPECT_EQ(Take(), (std::vector<std::string>{"Floor:collision-enter:Toy/Toy", "Toy:collision-enter:Floor/Floor"}));
}

TEST_F(PhysicsScene, TwoRunsWithTheSameInputsAreBitIdentical) {
    // Each run builds its own world and physics, so nothing carries over from the first to the
    // second, and creates its objects in the same order.
    const auto run = [] {
        test::TestWorld world;
        engine::PhysicsWorld physics{world.world};
        physics.SetGravity({0, -9.81f});
        std::vector<std::string> events;
        // A floor and two side walls form an open box that keeps the balls together and colliding.
        for (auto [at, size] : {std::pair{Vec2{0, -3}, Vec2{8, 1}}, {Vec2{-4, 0}, Vec2{1, 8}}, {Vec2{4, 0}, Vec2{1, 8}}}) {
            engine::SceneObject* wall = world.Create("Wall");
            wall->transform().SetPosition(at);
            wall->AddComponent<engine::BoxCollider>()->size = size;
        }
        std::vector<engine::SceneObject*> balls;
        for (int i = 0; i < 30; ++i) {
            engine::SceneObject* ball = world.Create("Ball" + std::to_string(i));
            // Columns 0.21 apart with heights cycling through 0 to 4 keep the balls, 0.4 across,
            // from overlapping at the start: those at equal height are 1.05 apart.
            ball->transform().SetPosition({-3 + 0.21f * static_cast<float>(i), static_cast<float>(i % 5)});
            ball->AddComponent<engine::PhysicsBody>();
            ball->AddComponent<engine::CircleCollider>()->radius = 0.2f;
            ball->AddComponent<test::ContactLog>(events);
            balls.push_back(ball);
        }
        // Each world step lasts exactly one fixed physics step, so no leftover time decides how
        // many physics steps are run.
        world.Step(120, engine::kFixedStepTicks);
        std::vector<float> positions;
        for (engine::SceneObject* ball : balls) {
            positions.push_back(ball->transform().position().x);
            positions.push_back(ball->transform().position().y);
        }
        return std::pair{positions, events};
    };
    const auto first = run();
    const auto second = run();
    // Without any contacts the event comparison would pass by matching two empty lists.
    EXPECT_FALSE(first.second.empty());
    EXPECT_EQ(first.second, second.second);
    // Has to stop the test on a mismatch, because memcmp reads the first run's length from both
    // buffers.
    ASSERT_EQ(first.first.size(), second.first.size());
    // Compares bytes because float equality is looser: it takes 0 and -0 as the same value.
    EXPECT_EQ(std::memcmp(first.first.data(), second.first.data(), first.first.size() * sizeof(float)), 0);
}

}  // namespace
