/*
 * Checks which pets stand in a room: those owned, except the active one, each at a node named "Dog
 * (<id>)" under the loaded room's DogNode. Ownership and the active pet are stored before the room
 * is loaded, and Doggo::SetDog changes the active pet afterwards. Tapping a standing pet leads on
 * to the name tag.
 */
#include <vector>

#include "StatusFixture.h"
#include "core/save/OrvoSave.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "rooms/Doggo.h"
#include "rooms/LoadedRoom.h"
#include "rooms/RoomObject.h"
#include "rooms/status/SceneNameManager.h"

namespace {

using Ids = std::vector<int>;

class PetSpots : public StatusTest {
protected:
    PetSpots() {
        game.Instantiate("Prefabs/Doggo");
        game.Instantiate("Prefabs/UI/PetNameTag");
    }
    static void Own(int room, const Ids& pets) {
        for (const int pet : pets) OrvoSave::SetPairedIntValue(OrvoSaveNames::MixedKeys::DogRoom, pet, room, 1);
    }
    // Looked up afresh on each call because the nodes belong to the loaded room. A room must be
    // loaded first, and the pointer should not be kept across another load.
    engine::SceneObject* Spot(int pet) {
        return LoadedRoom::Get()->DogNode->Find("Dog (" + std::to_string(pet) + ")");
    }
    // Goes through the ids in rising order, so the expected lists must be sorted. It needs all 15
    // spots to exist, as none is checked for null.
    Ids Standing() {
        Ids shown;
        for (int pet = 0; pet < 15; ++pet)
            if (Spot(pet)->activeSelf()) shown.push_back(pet);
        return shown;
    }
};

TEST_F(PetSpots, OwnedPetsOtherThanTheActiveOneStandAtTheirSpots) {
    struct Case {
        int room;
        Ids owned;
        int active;
        Ids standing;
    };
    for (const Case& c : {Case{0, {}, 0, {}}, Case{0, {0}, 0, {}}, Case{1, {0, 3, 14}, 3, {0, 14}},
                          Case{2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, 7,
                               {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14}},
                          Case{1, {0, 5}, 22, {5}}}) {  // a stored active pet out of range is pet 0
        Own(c.room, c.owned);
        prefs().SetInt("ActiveDogAtRoom_" + std::to_string(c.room), c.active);
        LoadRoom(c.room);
        EXPECT_EQ(Standing(), c.standing) << "room " << c.room << ", active " << c.active;
        // Without this, the last case would still find pets 3 and 14 of room 1 from the third
        // case.
        prefs().DeleteAll();
    }
}

TEST_F(PetSpots, EachPetStandsInItsOwnPictureOfItsRoom) {
    Own(1, {0, 7});
    LoadRoom(1);
    const auto* picture = Spot(7)->GetComponent<engine::SpriteRenderer>();
    // Checked first because two missing sprites would compare as equal below.
    ASSERT_NE(picture->sprite, nullptr);
    EXPECT_EQ(picture->sprite, engine::Resources::Load<engine::Sprite>("Rooms/Room_1/RoomDogs/007_a"));
}

TEST_F(PetSpots, ChoosingAnotherActivePetSwapsTheTwoSpots) {
    Own(0, {0, 2, 4});
    LoadRoom(0);
    // No active pet is stored, so pet 0 is active and absent from its spot. Choosing 4 empties
    // spot 4 and brings 0 back.
    ASSERT_EQ(Standing(), (Ids{2, 4}));
    Doggo::instance->SetDog(4);
    EXPECT_EQ(Standing(), (Ids{0, 2}));
    Doggo::instance->SetDog(2);
    EXPECT_EQ(Standing(), (Ids{0, 4}));
}

TEST_F(PetSpots, ATapOnAStandingPetShowsItsNameTagAtTheSpot) {
    Own(0, {0, 6});
    prefs().SetString("DOGCUSTOMNAME_6Room_0", "Clover");
    LoadRoom(0);
    // Centres the view on the spot so that the tap lands on screen.
    engine::Camera::main()->object().transform().SetPosition(Spot(6)->transform().position());
    ASSERT_TRUE(game.Tap("Dog (6)"));
    game.Step();
    SceneNameManager* tag = SceneNameManager::instance.Get();
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->dogID, 6);
    EXPECT_TRUE(tag->sceneNameUI->activeSelf());
    EXPECT_EQ(SceneNameManager::stickyPosition, Spot(6)->transform().position());
}

}  // namespace
