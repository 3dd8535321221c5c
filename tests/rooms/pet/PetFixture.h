#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/DataAssetRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PrefStore.h"
#include "engine/ui/EventSystem.h"
#include "rooms/CatData.h"
#include "rooms/DogHappyness.h"
#include "rooms/Doggo.h"
#include "rooms/LoadedRoom.h"
#include "rooms/RoomController.h"
#include "support/Harness.h"

// The game headless with the active pet of the game scene, a camera to tap it through and a room
// loaded, as a returning player after the tutorials would have it unless a test says otherwise.
class PetTest : public ::testing::Test {
protected:
    PetTest() {
        engine::DataAssetRegistry::Register<CatData>("CatData");
        game.Create("Main Camera")->AddComponent<engine::Camera>();
        petObject = game.Instantiate("Prefabs/Doggo");
    }

    void SetUp() override {
        ASSERT_TRUE(game.presentation());
        ASSERT_NE(petObject, nullptr);
        ASSERT_EQ(Doggo::instance.Get(), pet());
        ASSERT_NE(DogHappyness::instance.Get(), nullptr);
        // Taps within the first second of a run are too early to send.
        game.StepSeconds(2);
    }

    Doggo* pet() const { return petObject->GetComponent<Doggo>(); }
    DogHappyness* happyness() const { return petObject->GetComponent<DogHappyness>(); }

    void LoadRoom(int room) {
        RoomController::LoadRoom(room);
        ASSERT_EQ(LoadedRoom::ID(), room);
        game.Step();
    }
    void FinishTutorials() {
        for (const char* key : {"Tutorial_Finished_Shed", "Tutorial_Finished_Garden", "Tutorial_Finished_Lobby"})
            prefs().SetInt(key, 1);
    }
    void SetTrips(int trips) { prefs().SetInt("TravelTimes", trips); }

    // Through the pointer path, as a finger would.
    void TapPet() {
        ASSERT_TRUE(engine::EventSystem::Tap(*petObject));
        game.Step();
    }
    bool PetIsOut() const { return prefs().GetInt("IsStealingAtRoom_" + std::to_string(LoadedRoom::ID())) == 1; }
    // Moves the clocks past the pet's return.
    void WaitOutTrip() {
        game.Advance(3600);
        game.Step();
    }

    engine::PrefStore& prefs() const { return const_cast<test::Harness&>(game).store(); }

    test::Harness game;
    engine::SceneObject* petObject = nullptr;
};
