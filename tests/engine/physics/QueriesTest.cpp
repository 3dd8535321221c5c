/*
 * Checks the overlap and ray queries of the physics world, and how unusable colliders are treated.
 * The tests use the PhysicsScene fixture and mostly query straight after building, since new
 * colliders are found without a step; a changed scale is followed by one. The parameterised suite
 * at the end feeds one broken collider at a time to a single test body, which expects a warning
 * and an otherwise working world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PhysicsScene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/util/Log.h"

namespace {

using engine::Vec2;
using test::PhysicsScene;

// NaN makes every ordered comparison false, so a check written as `radius <= 0` lets it through;
// the queries and the collider sizes are both tried with it.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST_F(PhysicsScene, AnOverlapCircleMeetsShapesNotTheirBounds) {
    engine::SceneObject* diamond = Block("Diamond", {0, 0}, {2, 2});
    diamond->GetComponent<engine::BoxCollider>()->angle = 45;  // bounds reach 1.414 on each axis
    // The turned square covers the points with |x| + |y| up to 1.414. Here the sum is 2.4, about
    // 0.7 from the nearest edge and beyond the circle's 0.2; at {0.6, 0.6} it is 1.2, which is
    // inside.
    EXPECT_EQ(physics.OverlapCircle({1.2f, 1.2f}, 0.2f), nullptr) << "inside the bounds' corner only";
    EXPECT_EQ(physics.OverlapCircle({0.6f, 0.6f}, 0.2f), diamond->GetComponent<engine::Collider>());
    EXPECT_EQ(physics.OverlapCircle({kNaN, 0}, 1), nullptr);
    EXPECT_EQ(physics.OverlapCircle({0, 0}, kNaN), nullptr);
}

TEST_F(PhysicsScene, OverlapsGiveEveryHitOnceOrTheFirstAndFollowTheMask) {
    engine::PhysicsLayers::SetName(11, "Fish");
    // Pill carries two colliders on one object, so the result counts colliders and not objects.
    Ball("Pill", {0, 0}, 0.5f, std::nullopt)->AddComponent<engine::CapsuleCollider>()->size = {0.5f, 3};
    Block("Fish", {0.5f, 0}, {1, 1}, false, "Fish");
    Block("Far", {5, 0}, {1, 1});
    const auto all = physics.OverlapCircleAll({0.2f, 0}, 0.5f);
    EXPECT_EQ(all.size(), 3u) << "the circle and the capsule on Pill, and Fish, each once";
    EXPECT_NE(physics.OverlapCircle({0.2f, 0}, 0.5f), nullptr);
    const auto fish = physics.OverlapCircleAll({0.2f, 0}, 0.5f, engine::PhysicsLayers::Mask({"Fish"}));
    ASSERT_EQ(fish.size(), 1u);
    EXPECT_EQ(fish[0]->object().name(), "Fish");
    // The capsule is 3 high and ends at y = 1.5, so 1.4 is inside and 1.6 is not. Pill's circle
    // reaches only 0.5, so the hit must come from the capsule.
    const engine::Collider* top = physics.OverlapPoint({0, 1.4f});
    ASSERT_NE(top, nullptr) << "the capsule's upper end";
    EXPECT_EQ(top->object().name(), "Pill");
    EXPECT_EQ(physics.OverlapPoint({0, 1.6f}), nullptr);
    EXPECT_EQ(physics.OverlapPoint({kNaN, 0}), nullptr);
}

TEST_F(PhysicsScene, ARayHitsTheClosestColliderOfItsLayers) {
    engine::PhysicsLayers::SetName(11, "Fish");
    Block("Weed", {2, 0}, {1, 1});
    Block("Fish", {5, 0}, {1, 1}, false, "Fish");
    const auto any = physics.Raycast({0, 0}, {1, 0}, 10);
    ASSERT_TRUE(any);
    EXPECT_EQ(any->collider->object().name(), "Weed");
    // The direction is twice as long as before, yet the distance stays 10: only its heading
    // counts. Fish's near face is at x = 4.5, which gives the fraction 4.5 / 10 = 0.45. Weed
    // stands in front but is not in the mask.
    const auto fish = physics.Raycast({0, 0}, {2, 0}, 10, engine::PhysicsLayers::Mask({"Fish"}));
    ASSERT_TRUE(fish);
    EXPECT_EQ(fish->collider->object().name(), "Fish");
    EXPECT_NEAR(fish->point.x, 4.5f, 1e-4f);
    EXPECT_NEAR(fish->fraction, 0.45f, 1e-4f);
    // The ray ends at x = 1, and Weed begins at 1.5.
    EXPECT_FALSE(physics.Raycast({0, 0}, {1, 0}, 1)) << "too short";
    EXPECT_FALSE(physics.Raycast({0, 0}, {kNaN, 0}, 10));
    EXPECT_FALSE(physics.Raycast({0, 0}, {0, 0}, 10));
}

// The outline is an L. A point in each arm must hit and one in the missing corner must not, which
// a box around the outline would get wrong.
TEST_F(PhysicsScene, ConcaveOutlinesAreSplitAndCollidersFollowTheirObjectsScale) {
    engine::SceneObject* ell = tw.Create("Ell");
    ell->AddComponent<engine::PolygonCollider>()->points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    EXPECT_NE(physics.OverlapPoint({0.5f, 1.5f}), nullptr);
    EXPECT_NE(physics.OverlapPoint({1.5f, 0.5f}), nullptr);
    EXPECT_EQ(physics.OverlapPoint({1.5f, 1.5f}), nullptr) << "the notch";
    ell->transform().SetLocalScale({2, 2});
    // The step lets the collider take up the new scale. At scale 2 the point {3.5, 1.5} is {1.75,
    // 0.75} in the object's own units, inside the lower arm; unscaled, the L ended at x = 2.
    Steps();
    EXPECT_NE(physics.OverlapPoint({3.5f, 1.5f}), nullptr);
}

struct BadInput {
    // Becomes part of the test's name, so it must be unique and made only of letters, digits and
    // underscores, as GoogleTest requires.
    const char* name;
    std::function<void(engine::SceneObject&)> add;
    const char* warning;
};

class BadColliders : public PhysicsScene, public ::testing::WithParamInterface<BadInput> {};

TEST_P(BadColliders, AreLeftOutWithAWarningNamingTheObject) {
    engine::LogCapture log;
    engine::SceneObject* o = tw.Create("Broken");
    // The object keeps a dynamic body whose only collider is refused, and the three steps must get
    // through that too.
    Body(o, engine::BodyType::Dynamic);
    GetParam().add(*o);
    Ball("Fine", {0, 0}, 0.25f, std::nullopt);
    Steps(3);
    EXPECT_TRUE(log.ContainsPart("Collider on 'Broken'")) << GetParam().warning;
    EXPECT_TRUE(log.ContainsPart(GetParam().warning));
    // The one hit is Fine: a broken collider neither enters the world nor keeps its neighbours
    // out.
    EXPECT_EQ(physics.OverlapPointAll({0, 0}).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, BadColliders,
    ::testing::Values(
        BadInput{"UnknownLayer", [](engine::SceneObject& o) { o.AddComponent<engine::CircleCollider>()->layer = "Moon"; },
                 "names layer 'Moon'"},
        BadInput{"ZeroRadius", [](engine::SceneObject& o) { o.AddComponent<engine::CircleCollider>()->radius = 0; },
                 "radius must be above zero"},
        BadInput{"NegativeBox", [](engine::SceneObject& o) { o.AddComponent<engine::BoxCollider>()->size = {-1, 1}; },
                 "size must be above zero"},
        BadInput{"NaNCapsule",
                 [](engine::SceneObject& o) { o.AddComponent<engine::CapsuleCollider>()->size = {kNaN, 1}; },
                 "size must be above zero"},
        BadInput{"TwoPoints",
                 [](engine::SceneObject& o) { o.AddComponent<engine::PolygonCollider>()->points = {{0, 0}, {1, 0}}; },
                 "at least three points"},
        BadInput{"CrossingEdges",
                 [](engine::SceneObject& o) {
                     // The edge from {0, 0} to {1, 1} and the one from {1, 0} to {0, 1} cross at
                     // {0.5, 0.5}.
                     o.AddComponent<engine::PolygonCollider>()->points = {{0, 0}, {1, 1}, {1, 0}, {0, 1}};
                 },
                 "edges cross"},
        BadInput{"Sliver", [](engine::SceneObject& o) {
                     // Three points and no crossing edges, so it passes the checks of the two
                     // cases before, but its area is only about 0.0000005.
                     o.AddComponent<engine::PolygonCollider>()->points = {{0, 0}, {1, 0}, {2, 0.000001f}};
                 },
                 "left out"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
