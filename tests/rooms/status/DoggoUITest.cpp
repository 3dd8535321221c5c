/*
 * Checks how DoggoUI::SetDog chooses the pet and room for a figure, reading the result from the
 * SkinID of the DressUnicorn on the same object. An argument of -1 falls back to the loaded room,
 * or to the pet stored under "ActiveDogAtRoom_<room>". A bad stored pet becomes pet 0, while a bad
 * argument leaves the figure unchanged.
 */
#include "StatusFixture.h"
#include "rooms/DressUnicorn.h"
#include "rooms/status/DoggoUI.h"

namespace {

class PetFigure : public StatusTest {
protected:
    PetFigure() {
        figure = game.Instantiate("Prefabs/Pets/UnicornFigure");
        ui = figure->AddComponent<DoggoUI>();
    }
    int Dressed() const { return figure->GetComponent<DressUnicorn>()->SkinID; }

    engine::SceneObject* figure = nullptr;
    DoggoUI* ui = nullptr;
};

TEST_F(PetFigure, DressesThePetAndRoomAskedForOrTheLoadedRoomsActivePet) {
    LoadRoom(1);
    prefs().SetInt("ActiveDogAtRoom_1", 6);
    prefs().SetInt("ActiveDogAtRoom_2", 9);
    struct Case {
        int pet, room, shownPet, shownRoom;
    };
    // In the third case the pet comes from room 2's own key, giving 9, and not from the loaded
    // room's 6.
    for (const Case c : {Case{-1, -1, 6, 1}, Case{3, -1, 3, 1}, Case{-1, 2, 9, 2}, Case{14, 0, 14, 0}}) {
        ui->SetDog(c.pet, c.room);
        EXPECT_EQ(ui->zarvikID, c.shownPet) << c.pet << " of " << c.room;
        EXPECT_EQ(ui->roomID, c.shownRoom) << c.pet << " of " << c.room;
        EXPECT_EQ(Dressed(), c.shownPet) << c.pet << " of " << c.room;
    }
}

TEST_F(PetFigure, AStoredActivePetOutsideTheRosterShowsPetZeroWithAWarning) {
    LoadRoom(0);
    for (const int stored : {15, -3, 2000000}) {
        // Each round goes back to pet 5 first, so a 0 afterwards comes from the bad value and not
        // from the round before.
        prefs().SetInt("ActiveDogAtRoom_0", 5);
        ui->SetDog(-1, -1);
        ASSERT_EQ(Dressed(), 5);
        prefs().SetInt("ActiveDogAtRoom_0", stored);
        ui->SetDog(-1, -1);
        EXPECT_EQ(Dressed(), 0) << stored;
        EXPECT_TRUE(Warned("\"ActiveDogAtRoom_0\" holds " + std::to_string(stored))) << stored;
    }
}

TEST_F(PetFigure, APetOrRoomThatDoesNotExistLeavesTheFigureAsItWas) {
    // No room is loaded yet, so -1 has nothing to stand for.
    ui->SetDog(-1, -1);
    EXPECT_TRUE(Warned("no room is loaded"));
    LoadRoom(0);
    ui->SetDog(4, 0);
    // Pet 15 is one past the last, and room 7 does not exist. Pet 4 must survive both.
    for (const auto& [pet, room] : {std::pair{15, 0}, std::pair{2, 7}}) {
        ui->SetDog(pet, room);
        EXPECT_EQ(Dressed(), 4) << pet << " of " << room;
        EXPECT_EQ(ui->zarvikID, 4);
    }
    EXPECT_TRUE(Warned("there is no pet 15 in room 0"));
}

TEST_F(PetFigure, WithoutAFigureItWarnsAndShowsNothing) {
    LoadRoom(0);
    DoggoUI* bare = game.Create("Bare")->AddComponent<DoggoUI>();
    bare->SetDog(2, 0);
    EXPECT_TRUE(Warned("DoggoUI on \"Bare\" has no pet figure to dress"));
}

}  // namespace
