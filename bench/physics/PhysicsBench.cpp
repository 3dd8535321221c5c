// A booth's worth of physics: 200 balls tumbling in a walled box, and the pet-tap overlap query.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/ContactHandlers.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/TestWorld.h"

namespace {

// Times one fixed step of a crowded box of balls, and separately a circle query over a grid of
// still colliders. Each ball carries a handler that counts both the start and the end of a
// contact, so the callbacks are part of the step's cost. Both benchmarks attach a physics world to
// the test world before creating objects, and step it once or more before timing starts.
class BumpCounter : public engine::Component, public engine::ICollisionHandler {
public:
    void OnCollisionEnter(const engine::Contact&) override { ++bumps; }
    void OnCollisionExit(const engine::Contact&) override { ++bumps; }
    int bumps = 0;
};

void Wall(test::TestWorld& tw, engine::Vec2 at, engine::Vec2 size) {
    engine::SceneObject* wall = tw.Create("Wall");
    wall->transform().SetPosition(at);
    wall->AddComponent<engine::BoxCollider>()->size = size;
}

void BM_FixedStepOf200BallsInABox(benchmark::State& state) {
    test::TestWorld tw;
    engine::PhysicsWorld physics{tw.world};
    // The walls are 1 thick and centred 5 from the middle, which leaves a 9 by 9 space. They get a
    // collider but no PhysicsBody.
    Wall(tw, {0, -5}, {10, 1});
    Wall(tw, {0, 5}, {10, 1});
    Wall(tw, {-5, 0}, {1, 10});
    Wall(tw, {5, 0}, {1, 10});
    for (int i = 0; i < 200; ++i) {
        engine::SceneObject* ball = tw.Create("Ball" + std::to_string(i));
        // Rows of 15 balls at a spacing of 0.55, wider than the 0.4 diameter, so no two overlap at
        // the start. The last ball, 199, stands in column 4 of row 13.
        ball->transform().SetPosition({-4 + 0.55f * static_cast<float>(i % 15), -4 + 0.55f * static_cast<float>(i / 15)});
        // Sideways speeds cycle from -3 to 3, so neighbours in a row move differently and collide.
        ball->AddComponent<engine::PhysicsBody>()->SetVelocity({static_cast<float>(i % 7) - 3, 0});
        ball->AddComponent<engine::CircleCollider>()->radius = 0.2f;
        ball->AddComponent<BumpCounter>();
    }
    tw.Step(50, engine::kFixedStepTicks);  // a settled, touching pile
    for (auto _ : state) tw.world.StepFrame(engine::kFixedStepTicks);
}
BENCHMARK(BM_FixedStepOf200BallsInABox)->Unit(benchmark::kMillisecond);

void BM_OverlapCircleAmong200Colliders(benchmark::State& state) {
    test::TestWorld tw;
    engine::PhysicsWorld physics{tw.world};
    for (int i = 0; i < 200; ++i) {
        engine::SceneObject* pet = tw.Create("Pet" + std::to_string(i));
        pet->transform().SetPosition({static_cast<float>(i % 20), static_cast<float>(i / 20)});
        // A row holds 20 pets, an even number, so boxes fill the odd columns and circles the even
        // ones.
        if (i % 2) {
            pet->AddComponent<engine::BoxCollider>()->size = {0.6f, 0.6f};
        } else {
            pet->AddComponent<engine::CircleCollider>()->radius = 0.3f;
        }
    }
    tw.Step(1, engine::kFixedStepTicks);
    int probe = 0;
    for (auto _ : state) {
        // The 0.4 offset puts the probe between grid points. At (0.4, 0.4) a radius of 0.5 reaches
        // the four pets around it, both circles and boxes. The probes repeat after 20 queries.
        const engine::Vec2 at{static_cast<float>(probe % 20) + 0.4f, static_cast<float>(probe % 10) + 0.4f};
        benchmark::DoNotOptimize(physics.OverlapCircle(at, 0.5f));
        ++probe;
    }
}
BENCHMARK(BM_OverlapCircleAmong200Colliders)->Unit(benchmark::kMicrosecond);

}  // namespace
