/*
 * Checks two visual effects: particle bursts sent to a chosen point, and a brief flash of an image
 * with a sound. The burst tests fill a controller with one emitter for each kind and count
 * particles by where they are. The flash tests run a small world with recording audio and follow
 * the image frame by frame. Both effects are reachable through static instances, so the fixtures
 * reset static state before and after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/effects/FlashEffect.h"
#include "core/effects/GameEmmiterController.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/store/MemoryPrefStore.h"
#include "engine/ui/Image.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"
#include "support/TestWorld.h"

namespace {

class Bursts : public ::testing::Test {
protected:
    Bursts() {
        engine::StaticState::ResetAll();
        controller = world.Create("Emitters")->AddComponent<GameEmmiterController>();
        // Emitters are added in the order of their kind, because a kind's number is its index in
        // the list.
        for (int kind = 0; kind < 6; ++kind) {
            auto* emitter = world.Create("Emitter" + std::to_string(kind))->AddComponent<engine::ParticleSystem>();
            emitter->playOnAwake = false;
            // In world space, particles already emitted stay put when the emitter is moved for the
            // next burst. With no speed and a life of 5 seconds they also neither drift nor die
            // during a test, so they can be counted by position.
            emitter->simulationSpace = engine::SimulationSpace::World;
            emitter->startSpeed = {0, 0};
            emitter->startLifetime = {5, 5};
            controller->emitters.push_back(engine::RefTo(emitter));
        }
        world.Step();
    }
    ~Bursts() override { engine::StaticState::ResetAll(); }

    // Dereferences without a check, so it may only be used for kinds whose emitter is still in the
    // list.
    engine::ParticleSystem& Emitter(eEmitterType kind) { return *controller->emitters[static_cast<int>(kind)]; }
    int ParticlesAt(eEmitterType kind, engine::Vec2 point) {
        int count = 0;
        for (const engine::Particle& p : Emitter(kind).particles()) {
            const engine::Vec2 at = Emitter(kind).WorldPosition(p);
            // Positions are floats that went through a transform, hence the small tolerance
            // instead of equality.
            if (std::abs(at.x - point.x) < 1e-4f && std::abs(at.y - point.y) < 1e-4f) ++count;
        }
        return count;
    }

    // Declared ahead of the world, so it is built first and destroyed last and also catches what
    // the world logs while starting or ending.
    engine::LogCapture log;
    test::TestWorld world;
    GameEmmiterController* controller = nullptr;
};

TEST_F(Bursts, TwoTapBurstsInSuccessiveFramesEachStayAtTheirOwnPoint) {
    EXPECT_EQ(GameEmmiterController::instance.Get(), controller);
    controller->EmmitAtPosition(eEmitterType::TapDust, {1, 2}, 5);
    world.Step();
    controller->EmmitAtPosition(eEmitterType::TapDust, {-3, 0.5f}, 6);
    world.Step();
    // The second burst adds to the first, 5 + 6 = 11, instead of replacing it.
    EXPECT_EQ(Emitter(eEmitterType::TapDust).particleCount(), 11);
    EXPECT_EQ(ParticlesAt(eEmitterType::TapDust, {1, 2}), 5);
    EXPECT_EQ(ParticlesAt(eEmitterType::TapDust, {-3, 0.5f}), 6);
    EXPECT_EQ(Emitter(eEmitterType::Poof).particleCount(), 0);
}

// Emitter kinds come from scene data: a kind the list does not hold is warned about and ignored.
TEST_F(Bursts, AKindWithoutAnEmitterIsWarnedAboutAndEmitsNothing) {
    // Removing the last emitter leaves kinds 0 to 4, and the reset keeps slot 1 but empties it.
    // The kinds tried are thus an empty slot (1), one just past the end (5), one far past it (9)
    // and a negative one (-1).
    controller->emitters.pop_back();
    controller->emitters[1].Reset();
    for (int kind : {1, 5, 9, -1}) {
        controller->EmmitAtPosition(static_cast<eEmitterType>(kind), {0, 0}, 3);
        EXPECT_TRUE(log.Contains("GameEmmiterController: no emitter of kind " + std::to_string(kind))) << kind;
    }
    for (const auto& emitter : controller->emitters) {
        if (emitter) {
            EXPECT_EQ(emitter->particleCount(), 0);
        }
    }
}

// A flash over a screenshot: a waiter resumes once the image is off again.
class FlashWaiter : public engine::Component {
public:
    // Holds the effect by reference across the wait, so the flash must outlive the sequence. The
    // flag is set only after the awaited flash has finished.
    engine::Sequence Wait(FlashEffect& flash) {
        co_await flash.MakeFlashCo();
        done = true;
    }
    bool done = false;
};

class Flash : public ::testing::Test {
protected:
    Flash() {
        engine::StaticState::ResetAll();
        // The services are in place before the world and its components are created; the
        // destructor goes the other way round.
        engine::Services::Install<engine::PrefStore>(std::make_shared<engine::MemoryPrefStore>());
        engine::Services::Install<engine::AudioSystem>(audio);
        world = std::make_unique<test::TestWorld>();
        auto* sound = world->Create("Sound")->AddComponent<SoundManager>();
        // Only this slot gets a clip. Its name is what the audio journal is searched for later.
        sound->Clips[static_cast<std::size_t>(eSoundClips::Share)] = std::make_shared<engine::AudioClip>(
            "Share", std::vector<float>(2 * engine::AudioClip::kChannels * 4410, 0.1f));
        engine::SceneObject* screen = world->Create("Flash");
        image = screen->AddComponent<engine::Image>();
        // Off from the start, so that seeing it enabled proves the flash did it.
        image->SetEnabled(false);
        flash = screen->AddComponent<FlashEffect>();
        world->Step();
    }
    ~Flash() override {
        // The world goes first, so its components are torn down while the services they may use
        // are still installed.
        world.reset();
        engine::Services::RemoveAll();
        engine::StaticState::ResetAll();
    }
    // Exact counts of 1 catch a missing sound as well as one repeated on a later frame.
    void ExpectOneSoundAndOneLine() {
        EXPECT_EQ(std::count(log.Lines().begin(), log.Lines().end(),
                             engine::LogLine{engine::LogLevel::Info, "FLASHING SOUND"}),
                  1);
        int shares = 0;
        for (const auto& entry : audio->recording()->journal()) {
            if (entry.kind == engine::RecordingAudioBackend::Entry::Kind::Play && entry.clip == "Share") ++shares;
        }
        EXPECT_EQ(shares, 1);
    }

    engine::LogCapture log;
    std::shared_ptr<engine::AudioSystem> audio = engine::AudioSystem::OpenRecording();
    // Held by pointer so that the destructor can end the world at a chosen moment instead of at
    // member destruction.
    std::unique_ptr<test::TestWorld> world;
    engine::Image* image = nullptr;
    FlashEffect* flash = nullptr;
};

TEST_F(Flash, MakeFlashCoLightsAtOnceSoundsOnceAndEndsWhenTheImageGoesOffTwoFramesLater) {
    ASSERT_EQ(FlashEffect::instance.Get(), flash);
    auto* waiter = world->Create("Waiter")->AddComponent<FlashWaiter>();
    // The sequence runs up to its first wait inside this call, which is why the image is on before
    // any step.
    waiter->StartSequence(waiter->Wait(*flash));
    EXPECT_TRUE(image->enabled());
    world->Step();
    EXPECT_TRUE(image->enabled());
    EXPECT_FALSE(waiter->done);
    // The second step switches the image off and resumes the waiter within the same frame.
    world->Step();
    EXPECT_FALSE(image->enabled());
    EXPECT_TRUE(waiter->done);
    ExpectOneSoundAndOneLine();
}

// The same flash, for a caller that does not wait.
TEST_F(Flash, MakeFlashLightsAtOnceAndGoesOffByItselfTwoFramesLater) {
    // Nothing awaits this call; the world's steps alone carry the flash to its end.
    flash->MakeFlash();
    EXPECT_TRUE(image->enabled());
    world->Step();
    EXPECT_TRUE(image->enabled());
    world->Step();
    EXPECT_FALSE(image->enabled());
    ExpectOneSoundAndOneLine();
}

}  // namespace
