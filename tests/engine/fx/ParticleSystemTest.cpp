/*
 * Steps particle emitters through time in tenths of a second and checks how many particles live,
 * where they are and what gets drawn. Emitters start by hand, through Play for timed emission or
 * Emit for an immediate count. Later tests cover the triangles sent to a back end, the number of
 * draw calls and the independence from the game's random numbers.
 */
#include <gtest/gtest.h>

#include "TriangleRecorder.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/NullBackend.h"
#include "engine/render/Renderer.h"
#include "engine/util/Random.h"
#include "support/TestWorld.h"

namespace {

using engine::ParticleSystem;
using engine::SimulationSpace;
using engine::Vec2;

// Ticks are microseconds, so ten steps of this length make one second.
constexpr engine::Ticks kTenth = 100'000;

class ParticleSystemTest : public ::testing::Test {
protected:
    // Lifetime and speed have equal lower and upper bounds, so each particle lives one second and
    // the counts can be worked out exactly.
    ParticleSystem* Emitter(SimulationSpace space) {
        auto* p = world.Create("TapDust")->AddComponent<ParticleSystem>();
        p->playOnAwake = false;
        p->simulationSpace = space;
        p->startLifetime = {1, 1};
        p->startSpeed = {1, 1};
        return p;
    }
    void Step(int frames) { world.Step(frames, kTenth); }

    test::TestWorld world;
};

TEST_F(ParticleSystemTest, ABurstEmitsItsCountAtTheCycleTime) {
    ParticleSystem* dust = Emitter(SimulationSpace::World);
    dust->looping = false;
    dust->duration = 1;
    dust->bursts = {{0, 6}, {0.45f, 4}};
    dust->Play();
    // The burst at time 0 comes with Play itself, before any step. Four steps reach 0.4 s, and the
    // fifth passes 0.45 s and releases the other four.
    EXPECT_EQ(dust->particleCount(), 6);
    Step(4);
    EXPECT_EQ(dust->particleCount(), 6);
    Step(1);
    EXPECT_EQ(dust->particleCount(), 10);
    Step(6);  // the first six die after their second; the cycle is over
    // At 1.1 s the first six are gone, while the four from the second burst live until about 1.5
    // s. Five more steps reach 1.6 s, when nothing is left and playing ends.
    EXPECT_EQ(dust->particleCount(), 4);
    EXPECT_FALSE(dust->isEmitting());
    Step(5);
    EXPECT_FALSE(dust->isPlaying());
}

TEST_F(ParticleSystemTest, WorldSpaceBurstsStayWhereTheyWereEmitted) {
    for (SimulationSpace space : {SimulationSpace::World, SimulationSpace::Local}) {
        ParticleSystem* dust = Emitter(space);
        dust->startSpeed = {0, 0};
        dust->object().transform().SetPosition({2, 0});
        dust->Emit(3);
        dust->object().transform().SetPosition({-2, 1});
        dust->Emit(2);
        Step(1);
        ASSERT_EQ(dust->particleCount(), 5);
        int left = 0;
        // Each comparison adds 0 or 1. In world space only the two emitted at x = -2 are on the
        // left, while in local space all five follow the object there.
        for (const auto& p : dust->particles()) left += dust->WorldPosition(p).x < 0;
        EXPECT_EQ(left, space == SimulationSpace::World ? 2 : 5) << "space " << static_cast<int>(space);
    }
}

TEST_F(ParticleSystemTest, RateSpeedGravityAndTheCap) {
    ParticleSystem* hearts = Emitter(SimulationSpace::World);
    hearts->rateOverTime = 20;
    hearts->arcDegrees = 0;  // straight up
    hearts->gravity = {0, -2};
    hearts->maxParticles = 15;
    hearts->Play();
    Step(5);
    // 20 a second for half a second gives 10. The next half second would make 20, but the cap
    // holds the count at 15.
    EXPECT_EQ(hearts->particleCount(), 10);
    const auto& first = hearts->particles().front();
    EXPECT_NEAR(first.velocity.x, 0, 1e-5f);
    EXPECT_LT(first.velocity.y, 1.0f);  // slowed by gravity
    Step(5);
    EXPECT_EQ(hearts->particleCount(), 15);
}

TEST_F(ParticleSystemTest, SizeAndColourOverLifeShapeTheDrawnQuads) {
    ParticleSystem* poof = Emitter(SimulationSpace::World);
    poof->startSpeed = {0, 0};
    poof->startSize = {0.5f, 0.5f};
    poof->sizeOverLifetime.keys = {{0, 1}, {1, 0}};
    poof->colorOverLifetime.keys = {{0, {1, 1, 1, 1}}, {1, {1, 0, 0, 0}}};
    poof->Emit(1);
    Step(5);  // half its life
    test::TriangleRecorder backend;
    poof->Draw(backend.Context());
    ASSERT_EQ(backend.vertices.size(), 4u);
    EXPECT_EQ(backend.indices.size(), 6u);
    // Halfway through life the size curve gives 0.5, so 0.5 * 0.5 = 0.25 units, or 25 pixels.
    // Green and alpha both fall from 1 to 0 and stand at 0.5.
    EXPECT_NEAR(backend.vertices[1].position.x - backend.vertices[0].position.x, 25.0f, 1e-3f);  // 0.25 units
    EXPECT_NEAR(backend.vertices[0].color.g, 0.5f, 1e-4f);
    EXPECT_NEAR(backend.vertices[0].color.a, 0.5f, 1e-4f);
}

TEST_F(ParticleSystemTest, TheRendererDrawsAnEmitterAsOneBatch) {
    auto backend = std::make_unique<engine::NullBackend>(540, 960);
    // Kept before the move below, since the renderer then owns the back end. The pointer is good
    // only while the renderer lives.
    engine::NullBackend* screen = backend.get();
    engine::Renderer renderer(world.world, std::move(backend));
    world.Create("Main Camera")->AddComponent<engine::Camera>();
    ParticleSystem* dust = Emitter(SimulationSpace::World);
    Step(1);
    const auto before = screen->drawCount;
    dust->Emit(20);
    Step(1);
    // The counter runs on from frame to frame, so the difference is what one step drew: a single
    // call for all 20 particles.
    EXPECT_EQ(screen->drawCount - before, 1u);
}

TEST_F(ParticleSystemTest, EffectsLeaveTheGamesRandomRollsAlone) {
    engine::Random::Seed(7);
    const int expected = engine::Random::Range(0, 1000);
    // Seeding again restarts the sequence. If any of the 50 random lifetimes came from it, the
    // roll at the end would no longer be the first one.
    engine::Random::Seed(7);
    ParticleSystem* dust = Emitter(SimulationSpace::World);
    dust->startLifetime = {0.5f, 2};
    dust->Emit(50);
    EXPECT_EQ(engine::Random::Range(0, 1000), expected);
}

TEST_F(ParticleSystemTest, ANegativeCountIsRefused) {
    ParticleSystem* dust = Emitter(SimulationSpace::World);
    engine::LogCapture log;
    dust->Emit(-3);
    EXPECT_EQ(dust->particleCount(), 0);
    EXPECT_TRUE(log.ContainsPart("cannot emit -3 particles"));
}

}  // namespace
