#pragma once

#include <string>

#include "core/wallet/Inventory.h"
#include "e2e/scene/GameSceneFixture.h"
#include "engine/scene/SceneObject.h"
#include "pets/BFD_NewCat.h"
#include "pets/CatBoxManager.h"
#include "pets/SceneCatBox.h"
#include "rooms/RoomController.h"

// The game scene of a player who finished the tutorials, owns rooms 1 and 2 and plays in room 1,
// past the pet box's first look at the room.
class PetBoxTest : public GameSceneTest {
protected:
    void SetUp() override {
        for (const char* room : {"Room_1", "Room_2"}) h.store().SetInt(room, 1);
        GameSceneTest::SetUp();
        if (HasFatalFailure()) return;
        h.StepSeconds(CatBoxManager::kFirstCheckSeconds);
        Load(1);
        ASSERT_TRUE(CatBoxManager::instance && CatBoxManager::instance->catbox);
    }

    void Load(int room) {
        RoomController::LoadRoom(room);
        h.Step(3);
    }
    // Pets 0 to count - 1 of room 1.
    void OwnRoomPets(int count) {
        for (int pet = 0; pet < count; ++pet) h.store().SetInt("Room_" + std::to_string(pet) + "DOGID_1", 1);
    }
    // Cats 1 to count of the older line.
    void OwnCats(int count) {
        for (int cat = 1; cat <= count; ++cat) h.store().SetInt("Cat_" + std::to_string(cat), 1);
    }
    int CatsOwned() {
        int owned = 0;
        for (int cat = 1; cat <= 14; ++cat) owned += h.store().GetInt("Cat_" + std::to_string(cat)) != 0;
        return owned;
    }
    static void SetGems(int gems) { Inventory::AddGem(gems - Inventory::GetGemCount()); }

    SceneCatBox& Box() { return *CatBoxManager::instance->catbox; }
    bool BoxShown() { return Box().object().activeSelf(); }
    engine::SceneObject& Reveal() { return *Find("BFDManager/NewCatReveal"); }
    BFD_NewCat& Purchase() { return *Reveal().GetComponent<BFD_NewCat>(); }
    void OpenReveal() {
        Reveal().SetActive(true);
        h.Step();
    }
};
