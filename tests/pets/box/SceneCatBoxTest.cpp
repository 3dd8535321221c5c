// The pet box in the room: where and when it shows, its label, and what a tap opens.
#include <string>

#include "core/save/TutorialFlags.h"
#include "engine/ui/Label.h"
#include "pets/box/PetBoxFixture.h"
#include "rooms/CatManager.h"
#include "rooms/LoadedRoom.h"
#include "rooms/RoomObject.h"
#include "shell/CanvasManager.h"

namespace {

using SceneCatBoxTest = PetBoxTest;

TEST_F(SceneCatBoxTest, TheBoxStandsAtTheRoomsPointInRoomsOneAndTwoAndNeverInRoomZero) {
    // Room 0 comes between the other two, so the box has to hide and then come back. Its position
    // is checked in room 0 as well, even though it is hidden there.
    for (const int room : {1, 0, 2}) {
        SCOPED_TRACE("room " + std::to_string(room));
        Load(room);
        EXPECT_EQ(BoxShown(), room != 0);
        const engine::Vec2 node = LoadedRoom::Get()->CatBoxNode->transform().position();
        EXPECT_FLOAT_EQ(Box().object().transform().position().x, node.x);
        EXPECT_FLOAT_EQ(Box().object().transform().position().y, node.y);
    }
}

TEST_F(SceneCatBoxTest, BeforeTheTutorialsAreOverARoomLoadLeavesTheBoxAsItWas) {
    // One missing tutorial flag is enough to count the tutorials as unfinished.
    h.store().DeleteKey("Tutorial_Finished_Lobby");
    // Both states are set by hand before each load, so a load that forced the box on or off would
    // fail in one of them, whichever room it is.
    for (const bool shown : {true, false}) {
        for (const int room : {0, 1}) {
            SCOPED_TRACE(std::to_string(shown) + " in room " + std::to_string(room));
            shown ? Box().EnableBox() : Box().DisableBox();
            Load(room);
            EXPECT_EQ(BoxShown(), shown);
        }
    }
}

TEST_F(SceneCatBoxTest, TheBoxGoesWithTheRoom) {
    ASSERT_TRUE(BoxShown());
    RoomController::UnloadRoom();
    h.Step();
    EXPECT_FALSE(BoxShown());
}

TEST_F(SceneCatBoxTest, TheBoxHidesWhenTheRoomOrTheOlderLineHasNoPetLeft) {
    struct Case {
        int roomPets, cats;
        bool shown;
    };
    // 14 room pets and 13 cats leave one of each, so the box still has something to give. In the
    // other two cases one of the lists is full, at 15 room pets or 14 cats, and that alone hides
    // the box.
    for (const Case& c : {Case{14, 13, true}, Case{15, 0, false}, Case{1, 14, false}}) {
        SCOPED_TRACE(std::to_string(c.roomPets) + " room pets, " + std::to_string(c.cats) + " cats");
        OwnRoomPets(c.roomPets);
        OwnCats(c.cats);
        Load(1);
        EXPECT_EQ(BoxShown(), c.shown);
        // Wiping the store also removes the finished tutorials and the ownership of room 1, so
        // both are put back. Without the flags the next load would leave the box as it was.
        h.store().DeleteAll();
        TutorialFlags::FinishAll();
        h.store().SetInt("Room_1", 1);
    }
}

TEST_F(SceneCatBoxTest, TheLastCatOfTheLineTakesTheBoxAway) {
    OwnCats(13);
    Load(1);
    ASSERT_TRUE(BoxShown());
    // Goes through UnlockCat rather than a store write, and no load follows: the box must react to
    // the unlock itself.
    CatManager::UnlockCat(14);
    EXPECT_FALSE(BoxShown());
}

TEST_F(SceneCatBoxTest, TheLabelCountsTheGemsTowardsThePriceAsTheyChange) {
    // Two owned pets make the price 5, and they are in place before the load that draws the label.
    // The balance then goes from 3 to 5 to 9, and the last still reads 5/5.
    OwnRoomPets(2);
    SetGems(3);
    Load(1);
    ASSERT_TRUE(Box().label);
    EXPECT_EQ(Box().label->text(), "3/5<sprite=26>");
    Inventory::AddGem(2);
    EXPECT_EQ(Box().label->text(), "5/5<sprite=26>");
    Inventory::AddGem(4);
    EXPECT_EQ(Box().label->text(), "5/5<sprite=26>") << "no more than the price";
}

TEST_F(SceneCatBoxTest, ATapOpensTheRevealClosingWhatWasOpen) {
    ASSERT_TRUE(h.Tap("CatBox"));
    h.Step();
    EXPECT_TRUE(Reveal().activeSelf());
    Purchase().DisableBFD();

    // A window left open under the box, as a window that does not cover it would be.
    CanvasManager::instance->EnableCatalogue();
    h.Step();
    ASSERT_TRUE(Find("MainCanvas/CatLog")->activeSelf());
    engine::PointerEventData click;
    // Calls the box's handler directly, without the hit test of a real tap, in which the open
    // window might take the pointer first.
    Box().OnPointerClick(click);
    h.StepSeconds(0.5);
    EXPECT_TRUE(Reveal().activeSelf());
    EXPECT_FALSE(Find("MainCanvas/CatLog")->activeSelf());
}

}  // namespace
