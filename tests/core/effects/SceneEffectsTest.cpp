/*
 * Tests effects that react to game time, tilt, showing up and input: a steady turn, a drifting
 * background, bursts of particles and a bubble aid for development. The fixture begins each input
 * frame from the world's input stage, and tests inject tilt, pointer and keys between steps.
 * Input, run options and static state outlive a test, so the destructor puts them back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/effects/AccelerometerParalax.h"
#include "core/effects/GameEmmiterController.h"
#include "core/effects/ParticleExample.h"
#include "core/effects/ParticleOnEnable.h"
#include "core/effects/RotateAllTheTime.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/RunOptions.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"
#include "support/TestWorld.h"

namespace {

class SceneEffects : public ::testing::Test {
protected:
    SceneEffects() {
        engine::StaticState::ResetAll();
        input = world.world.stages.input.Connect([] { engine::Input::BeginFrame(); });
    }
    ~SceneEffects() override {
        engine::Input::Reset();
        engine::RunOptions::Set({});
        engine::StaticState::ResetAll();
    }
    engine::ParticleSystem* Emitter(const char* name) {
        auto* emitter = world.Create(name)->AddComponent<engine::ParticleSystem>();
        // The emitter sends nothing by itself, its particles do not move and they live for 50 s.
        // So the count rises only by particles asked for, and each stays where it was put.
        emitter->playOnAwake = false;
        emitter->simulationSpace = engine::SimulationSpace::World;
        emitter->startSpeed = {0, 0};
        emitter->startLifetime = {50, 50};
        return emitter;
    }

    engine::LogCapture log;
    test::TestWorld world;
    // Declared after `world`, so it goes first, before the world whose stage it is tied to.
    engine::Connection input;
};

TEST_F(SceneEffects, ThePortalTurnsHalfARevolutionASecondOfGameTimeAndStopsWithThePause) {
    struct Case {
        float speed, seconds, turned;
    };
    for (const Case c : {Case{180, 1, 180}, Case{-90, 2, -180}, Case{180, 0.5f, 90}}) {
        engine::SceneObject* portal = world.Create("Portal");
        portal->AddComponent<RotateAllTheTime>()->speed = c.speed;
        world.Step(1);  // the first frame starts it
        const float from = portal->transform().localRotation();
        world.Step(static_cast<int>(std::lround(c.seconds * 60)));
        // Angles are compared modulo 360. Should the portal read -180 where 180 was turned, the
        // difference of -360 has the remainder 0.
        EXPECT_NEAR(std::remainder(portal->transform().localRotation() - from - c.turned, 360.0f), 0, 0.5f)
            << c.speed << " for " << c.seconds;
        engine::Destroy(portal);
    }
    // An hour of turning stays within one turn, so the angle keeps its precision.
    engine::SceneObject* busy = world.Create("Busy");
    busy->AddComponent<RotateAllTheTime>()->speed = 1000;
    world.Step(3600, 333'333);
    EXPECT_LT(std::abs(busy->transform().localRotation()), 360.0f);

    engine::SceneObject* paused = world.Create("Paused");
    paused->AddComponent<RotateAllTheTime>();
    engine::Time::SetTimeScale(0);
    world.Step(30);
    EXPECT_EQ(paused->transform().localRotation(), 0);
    engine::Time::SetTimeScale(1);
}

// The arrow keys tilt a desktop by one unit: the background drifts up to 0.707 units along
// each axis with the defaults, lagging about half a second behind.
TEST_F(SceneEffects, TheBackgroundDriftsWithTheTiltAndComesBackWhenItIsLevel) {
    engine::SceneObject* background = world.Create("Background");
    background->transform().SetLocalPosition({1, 2});
    auto* paralax = background->AddComponent<AccelerometerParalax>();
    world.Step();
    EXPECT_EQ(paralax->startPosition, (engine::Vec2{1, 2}));
    // This is 1 / √2 on each axis, which makes a full shift on both axes one unit long.
    EXPECT_NEAR(paralax->displacementVector.x, 0.7071f, 1e-4f);

    struct Case {
        engine::Vec3 tilt;
        engine::Vec2 settled;
    };
    // The same background runs through all the rows, so each starts from where the last one
    // settled. In the third, -3 is cut to -1 sideways; upwards, y and z together make 0.5 + 0.9 =
    // 1.4, cut to 1.
    const Case cases[] = {
        {{0, 0, -1}, {1, 2 - 0.7071f}},       // lying flat
        {{1, 0, 0}, {1 + 0.7071f, 2}},         // right arrow
        {{-3, 0.5f, 0.9f}, {1 - 0.7071f, 2 + 0.7071f}},  // beyond one unit is cut to one
        {{0, 0, 0}, {1, 2}},
    };
    for (const Case& c : cases) {
        engine::Input::SetAcceleration(c.tilt);
        // At 60 frames a second this is a quarter of a second, less than the lag; the 300 frames
        // below are 5 s, ample time to settle.
        world.Step(15);
        const engine::Vec2 partway = background->transform().localPosition();
        world.Step(300);
        const engine::Vec2 at = background->transform().localPosition();
        EXPECT_NEAR(at.x, c.settled.x, 1e-3f);
        EXPECT_NEAR(at.y, c.settled.y, 1e-3f);
        EXPECT_GT(std::hypot(at.x - partway.x, at.y - partway.y), 0.05f) << "it lags behind the tilt";
    }
}

TEST_F(SceneEffects, AnObjectThatShowsUpThreeTimesBurstsThreeTimesWithThreeOrFourParticles) {
    auto* bursts = world.Create("Bursts")->AddComponent<GameEmmiterController>();
    // The emitter type is the index into this list. The checks below rely on it: bursts land in
    // the entry for PoofRoziza and entry 0 stays empty.
    for (int kind = 0; kind < 6; ++kind) bursts->emitters.push_back(engine::RefTo(Emitter("Emitter")));
    engine::SceneObject* key = world.Create("Key");
    // Asleep until `type` is set, as the burst comes the moment the object is enabled.
    key->SetActive(false);
    key->transform().SetPosition({2, -1});
    key->AddComponent<ParticleOnEnable>()->type = eEmitterType::PoofRoziza;
    key->SetActive(true);
    const engine::ParticleSystem& poof = *bursts->emitters[static_cast<int>(eEmitterType::PoofRoziza)];
    int before = poof.particleCount();
    EXPECT_TRUE(before == 3 || before == 4) << before;
    for (int shown = 2; shown <= 3; ++shown) {
        key->SetActive(false);
        key->SetActive(true);
        const int added = poof.particleCount() - before;
        EXPECT_TRUE(added == 3 || added == 4) << added;
        before = poof.particleCount();
    }
    for (const engine::Particle& p : poof.particles()) {
        EXPECT_NEAR(poof.WorldPosition(p).x, 2, 1e-4f);
        EXPECT_NEAR(poof.WorldPosition(p).y, -1, 1e-4f);
    }
    EXPECT_EQ(bursts->emitters[0]->particleCount(), 0);
}

TEST_F(SceneEffects, WithoutBurstEmittersAnObjectShowingUpIsWarnedAbout) {
    world.Create("Key")->AddComponent<ParticleOnEnable>();
    world.Step();
    EXPECT_TRUE(log.Contains("ParticleOnEnable on Key: no burst emitters in the scene"));
}

// The bubble aid follows the pointer and blows one bubble on Shift+Space, in development runs only.
TEST_F(SceneEffects, TheBubbleAidFollowsThePointerAndBlowsOnShiftSpaceInDevelopmentRunsOnly) {
    world.Create("Camera")->AddComponent<engine::Camera>();
    for (bool dev : {false, true}) {
        // Set while the aid does not exist yet, so it sees the right mode from its first moment.
        engine::RunOptions::Set({.dev = dev});
        engine::ParticleSystem* bubbles = Emitter("Bubbles");
        engine::SceneObject* aidObject = world.Create("Aid");
        aidObject->SetActive(false);
        auto* aid = aidObject->AddComponent<ParticleExample>();
        aid->bubbles = bubbles->object().ref();
        aidObject->SetActive(true);
        world.Step();
        engine::Input::InjectPointer(engine::PointerPhase::Move, {400, 700});
        engine::Input::InjectKey(engine::KeyCode::Space, true);
        world.Step();
        EXPECT_EQ(bubbles->particleCount(), 0) << "no Shift";
        // Space must be let go first, or the next press would be no new one.
        engine::Input::InjectKey(engine::KeyCode::Space, false);
        engine::Input::InjectKey(engine::KeyCode::LeftShift, true);
        engine::Input::InjectKey(engine::KeyCode::Space, true);
        // Two steps with the keys held: a count of 1 shows that the press blows a bubble, not the
        // holding.
        world.Step();
        world.Step();
        EXPECT_EQ(bubbles->particleCount(), dev ? 1 : 0) << dev;
        const engine::Vec2 expected = dev ? engine::Camera::main()->ScreenToWorldPoint({400, 700}) : engine::Vec2{0, 0};
        EXPECT_NEAR(bubbles->object().transform().position().x, expected.x, 1e-4f) << dev;
        EXPECT_NEAR(bubbles->object().transform().position().y, expected.y, 1e-4f) << dev;
        // Key state outlives the aid. Without the release the next round would start with Shift
        // and Space down and could not test Space alone.
        engine::Input::InjectKey(engine::KeyCode::Space, false);
        engine::Input::InjectKey(engine::KeyCode::LeftShift, false);
        world.Step();
        engine::Destroy(&aid->object());
        engine::Destroy(&bubbles->object());
    }
}

}  // namespace
