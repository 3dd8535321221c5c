/*
 * Checks how bodies answer to code between physics steps: forces, gravity scale, changes of type,
 * moved transforms, and objects switched off or destroyed. Each test changes something, runs fixed
 * steps of 0.02 seconds, then reads velocity, position or a point query.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"

namespace {

using engine::BodyType;
using engine::Vec2;
using test::PhysicsScene;

TEST_F(PhysicsScene, ForcesAddUpIntoTheNextStepOnAUnitMassWhateverItsSize) {
    for (float radius : {0.1f, 3.0f}) {
        SCOPED_TRACE(radius);
        engine::SceneObject* ball = Ball("Ball", {0, 0}, radius);
        auto* body = ball->GetComponent<engine::PhysicsBody>();
        Steps();
        body->AddForce({30, 0});
        body->AddForce({20, 0});
        Steps();
        // The two forces sum to 50, which on a mass of 1 over 0.02 seconds gives a velocity of 1.
        EXPECT_NEAR(body->velocity().x, 50 * 0.02f, 1e-5f);
        ball->GetComponent<engine::CircleCollider>()->SetRadius(radius * 2);
        body->AddForce({50, 0});
        Steps();
        EXPECT_NEAR(body->velocity().x, 2 * 50 * 0.02f, 1e-5f) << "resizing keeps the mass";
        Steps();
        EXPECT_NEAR(body->velocity().x, 2 * 50 * 0.02f, 1e-5f) << "forces last one step";
        // The next radius uses the same spot, so this ball has to be gone before another is made
        // there.
        engine::Destroy(ball);
        Steps();
    }
}

TEST_F(PhysicsScene, GravityScalesPerBodyAndASwitchToKinematicStops) {
    physics.SetGravity({0, -10});
    engine::SceneObject* feather = Ball("Feather", {0, 0}, 0.2f);
    engine::SceneObject* stone = Ball("Stone", {5, 0}, 0.2f);
    feather->GetComponent<engine::PhysicsBody>()->SetGravityScale(0);
    Steps(10);
    EXPECT_EQ(feather->transform().position().y, 0);
    EXPECT_LT(stone->transform().position().y, -0.1f);
    auto* body = stone->GetComponent<engine::PhysicsBody>();
    // The switch clears the velocity gained in falling, so the stone hangs still and later falls
    // again from rest.
    body->SetType(BodyType::Kinematic);
    EXPECT_EQ(body->velocity(), Vec2(0, 0));
    const float y = stone->transform().position().y;
    Steps(10);
    EXPECT_EQ(stone->transform().position().y, y);
    body->SetType(BodyType::Dynamic);
    Steps(10);
    EXPECT_LT(stone->transform().position().y, y);
}

TEST_F(PhysicsScene, ObjectsMovedByCodeTakeTheirBodiesAlong) {
    engine::SceneObject* rock = Block("Rock", {0, 0}, {1, 1});
    engine::SceneObject* ball = Ball("Ball", {5, 5}, 0.25f);
    Steps();
    rock->transform().SetPosition({10, 0});
    ball->transform().SetPosition({-3, 2});
    Steps();
    EXPECT_EQ(physics.OverlapPoint({0, 0}), nullptr);
    EXPECT_NE(physics.OverlapPoint({10, 0}), nullptr);
    // The step must carry the new position into the body, not write the body's old position back
    // over it.
    EXPECT_EQ(ball->transform().position(), Vec2(-3, 2));
}

TEST_F(PhysicsScene, DeactivatedAndDestroyedObjectsLeaveTheNextStep) {
    engine::SceneObject* rock = Block("Rock", {0, 0}, {1, 1});
    engine::SceneObject* ball = Ball("Ball", {3, 0}, 0.25f);
    Steps();
    rock->SetActive(false);
    // No step lies between the switch and the query: activation shows in queries at once, while
    // the destroyed ball below is looked for after a step.
    EXPECT_EQ(physics.OverlapPoint({0, 0}), nullptr);
    rock->SetActive(true);
    EXPECT_NE(physics.OverlapPoint({0, 0}), nullptr);
    engine::Destroy(ball);
    Steps();
    EXPECT_EQ(physics.OverlapPoint({3, 0}), nullptr);
}

}  // namespace
