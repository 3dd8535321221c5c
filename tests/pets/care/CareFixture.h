/*
 * Builds a small room with a pet, its care menu and the care window, and gives tests the means to
 * act on them and to measure what happened. The constructor creates the objects and SetUp checks
 * them before it loads the room, so a missing prefab ends the test with a clear failure. Press,
 * MoveTo and Lift send pointer events by way of the main camera, while TapPet and TapButton go
 * straight to an object through the event system. These helpers run one frame before they return,
 * so the caller can read the effect at once.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/effects/GameEmmiterController.h"
#include "core/sound/SoundManager.h"
#include "engine/assets/DataAssetRegistry.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PrefStore.h"
#include "engine/ui/EventSystem.h"
#include "pets/CatFeedInteraction.h"
#include "pets/CatInteractionUI.h"
#include "pets/CatMenuOptionsUI.h"
#include "pets/CatPetinteraction.h"
#include "pets/CatWashInteraction.h"
#include "rooms/CatData.h"
#include "rooms/DogHappyness.h"
#include "rooms/Doggo.h"
#include "rooms/LoadedRoom.h"
#include "rooms/RoomController.h"
#include "support/Harness.h"

// The room's pet with its care menu and the care window over it, as the game scene places them, in
// room 0 after the tutorials and two trips, with happiness at 0. A scripted finger presses, moves
// and lifts at room points; sounds are counted from the recording back end and bursts from
// emitters whose particles outlive the test.
class CareTest : public ::testing::Test {
protected:
    CareTest() {
        // The pet data type is registered before the prefabs and the room are loaded, so that
        // assets of this type can be read by then.
        engine::DataAssetRegistry::Register<CatData>("CatData");
        auto* camera = game.Create("Main Camera")->AddComponent<engine::Camera>();
        camera->orthographicSize = 9.6f;
        game.Create("Sound")->AddComponent<SoundManager>();
        AddEmitters();
        petObject = game.Instantiate("Prefabs/Doggo");
        careObject = game.Instantiate("Prefabs/Care/CatInteraction");
        // A prefab that did not load is passed over here and reported by SetUp, because a gtest
        // ASSERT cannot be used in a constructor.
        if (petObject && careObject) {
            petObject->transform().SetPosition(kPetAt);
            // The window lies on the same point as the pet, so a press at kPetAt reaches the tools
            // as well.
            careObject->transform().SetPosition(kPetAt);
        }
    }

    void SetUp() override {
        ASSERT_TRUE(game.presentation() && petObject && careObject);
        // The flags and the trip count are stored before LoadRoom, so that the room and its pet
        // start with them.
        for (const char* key : {"Tutorial_Finished_Shed", "Tutorial_Finished_Garden", "Tutorial_Finished_Lobby"})
            prefs().SetInt(key, 1);
        prefs().SetInt("TravelTimes", 2);
        RoomController::LoadRoom(0);
        ASSERT_EQ(LoadedRoom::ID(), 0);
        // Taps within the first second of a run are too early for the pet.
        game.StepSeconds(2);
    }

    static constexpr engine::Vec2 kPetAt{0, -1.5f};

    Doggo* pet() const { return petObject->GetComponent<Doggo>(); }
    CatMenuOptionsUI* menu() const { return petObject->Find("CatOptionCanvas")->GetComponent<CatMenuOptionsUI>(); }
    CatInteractionUI* window() const { return careObject->GetComponent<CatInteractionUI>(); }
    // The care value is the index into the names: 1 is FeedTool, 2 PetTool and 3 WashTool. The
    // empty name at 0 merely keeps the numbers in step, so a caller passes one of the three real
    // actions.
    CareTool* Tool(eCatInteraction care) const {
        const char* names[] = {"", "FeedTool", "PetTool", "WashTool"};
        return careObject->Find(names[static_cast<int>(care)])->GetComponent<CareTool>();
    }
    engine::SceneObject& PointerObjectOf(eCatInteraction care) const {
        const char* names[] = {"", "FeedTool/Fish", "PetTool/PettingHand", "WashTool/WashHand"};
        return *careObject->Find(names[static_cast<int>(care)]);
    }
    int Happyness() const { return prefs().GetInt("HappyLevelRoom_0"); }

    engine::Vec2 OnScreen(engine::Vec2 world) const { return engine::Camera::main()->WorldToScreenPoint(world); }
    // The pointer is moved to the point before it goes down, so the press does not start from
    // where the finger was last. Both events are handed over in the same frame.
    void Press(engine::Vec2 world) {
        engine::Input::InjectPointer(engine::PointerPhase::Move, OnScreen(world));
        engine::Input::InjectPointer(engine::PointerPhase::Down, OnScreen(world));
        game.Step();
    }
    void MoveTo(engine::Vec2 world) {
        engine::Input::InjectPointer(engine::PointerPhase::Move, OnScreen(world));
        game.Step();
    }
    void Lift(engine::Vec2 world) {
        engine::Input::InjectPointer(engine::PointerPhase::Up, OnScreen(world));
        game.Step();
    }
    // The ASSERT ends this helper alone and not the calling test, which carries on with the
    // failure recorded.
    void TapPet() {
        ASSERT_TRUE(engine::EventSystem::Tap(*petObject));
        game.Step();
    }
    // The path is counted from the pet's object and must exist, as the result of Find is used
    // without a check.
    void TapButton(const std::string& path) {
        ASSERT_TRUE(engine::EventSystem::Tap(*petObject->Find(path)));
        game.Step();
    }

    // Clips played so far whose names hold `part`.
    int Played(const std::string& part) const {
        // Counts from the start of the test, so a test interested in one action compares the count
        // before and after it. Entries of other kinds in the journal are passed over. The cast is
        // needed because this method is const and the harness gives out its audio through a
        // non-const call.
        int count = 0;
        for (const auto& entry : const_cast<test::Harness&>(game).audio().journal()) {
            if (entry.kind == engine::RecordingAudioBackend::Entry::Kind::Play &&
                entry.clip.find(part) != std::string::npos)
                ++count;
        }
        return count;
    }
    // Particles outlive the test, so this is the total emitted so far for the kind and does not
    // fall as time is stepped.
    int Particles(eEmitterType kind) const { return emitters[static_cast<std::size_t>(kind)]->particleCount(); }

    engine::PrefStore& prefs() const { return const_cast<test::Harness&>(game).store(); }

    // Owns the scene; the two pointers below are borrowed from it. It is declared first, so it is
    // ready before they are set and is destroyed after them.
    test::Harness game;
    engine::SceneObject* petObject = nullptr;
    engine::SceneObject* careObject = nullptr;

private:
    // Creates one emitter per kind, in the order of the enum's values up to and including
    // PoofRoziza, so that a kind's value is its index in both the controller's list and the
    // fixture's own. The emitters neither start by themselves nor loop, so particles come from
    // bursts the game asks for.
    void AddEmitters() {
        engine::SceneObject* effects = game.Create("Effects");
        auto* controller = effects->AddComponent<GameEmmiterController>();
        for (int kind = 0; kind <= static_cast<int>(eEmitterType::PoofRoziza); ++kind) {
            auto* emitter = game.Create("Emitter", effects)->AddComponent<engine::ParticleSystem>();
            emitter->playOnAwake = false;
            emitter->looping = false;
            emitter->startLifetime = {1000, 1000};
            emitters.push_back(emitter);
            controller->emitters.push_back(engine::RefTo(emitter));
        }
    }
    std::vector<engine::ParticleSystem*> emitters;
};
