/*
 * Checks RoomData on objects the tests make and fill in themselves, without loading a room.
 * Scripted random draws make the ranges exact, while ownership of rooms and items is read from the
 * store the harness provides. RoomController serves as the contrast, since its list and its event
 * must not react to the asset.
 */
#include "RoomFixture.h"

#include "engine/util/Random.h"
#include "rooms/RoomData.h"

namespace {

using rooms_test::RoomTest;
using Ids = std::vector<int>;

TEST_F(RoomTest, RandomPointsOfARoomSpanTheirRanges) {
    RoomData data;
    data.Bounds = {0, 0, 10, 20};
    // The lowest and highest float draws give the ends of each range.
    struct Case {
        float draw, width, height;
        engine::Vec3 point;
    };
    // A width of 10 reaches 5 to each side, less the safe 1 gives -4 to 4; a height of 20 gives
    // the full -10 to 10.
    for (const Case c : {Case{0, -4, -10, {-3.7f, -3.7f, 0}}, Case{1, 4, 10, {3.7f, 3.7f, 0}}}) {
        // Four equal draws serve the three calls, so the order in which they are used up does not
        // matter.
        engine::Random::Script({c.draw, c.draw, c.draw, c.draw});
        EXPECT_FLOAT_EQ(data.GetRandomInsideWidth(1), c.width);
        EXPECT_FLOAT_EQ(data.GetRandomInsideHeight(1), c.height) << "the safe range is not applied";
        const engine::Vec3 p = data.GetRandomPointInside(1);
        EXPECT_FLOAT_EQ(p.x, c.point.x);
        EXPECT_FLOAT_EQ(p.y, c.point.y);
        EXPECT_FLOAT_EQ(p.z, 0);
    }
}

TEST_F(RoomTest, TheRoomAssetKeepsItsOwnershipInTheStoreWithNoExceptionForRoomZero) {
    RoomData data;
    data.UniqueID = 0;
    EXPECT_FALSE(data.IsUnlocked()) << "unlike the registry";
    EXPECT_EQ(data.GetSprite(), nullptr);

    data.UniqueID = 2;
    Ids unlocked;
    auto listening = RoomController::OnRoomUnlocked.Connect([&](int room) { unlocked.push_back(room); });
    // Read before Unlock, so that there is a list to compare with afterwards.
    EXPECT_EQ(RoomController::OrderedRooms(), (Ids{0, 1, 2}));
    data.Unlock();
    EXPECT_TRUE(data.IsUnlocked());
    EXPECT_EQ(h.store().GetInt("Room_2"), 1);
    EXPECT_TRUE(unlocked.empty());
    EXPECT_EQ(RoomController::OrderedRooms(), (Ids{0, 1, 2})) << "the registry's list is not rebuilt";
}

TEST_F(RoomTest, TheRoomAssetSortsItsItemsIntoOwnedAndMissing) {
    RoomData data;
    data.RoomID = 1;
    // Saved as 3 and then 0, yet expected back in ascending order.
    OrvoSave::SetPairedIntValue(OrvoSaveNames::MixedKeys::RoomItem, 3, 1, 1);
    OrvoSave::SetPairedIntValue(OrvoSaveNames::MixedKeys::RoomItem, 0, 1, 1);
    OrvoSave::SetPairedIntValue(OrvoSaveNames::MixedKeys::RoomItem, 5, 0, 1);  // another room's
    data.InitRoomItemData();
    EXPECT_EQ(data.RoomItemLimit(), 100);
    EXPECT_EQ(data.UnlockedItems, (Ids{0, 3}));
    // The limit of 100 less the two owned; item 0 is owned, so the missing ones start at 1.
    ASSERT_EQ(data.LockedItems.size(), 98u);
    EXPECT_EQ(data.LockedItems.front(), 1);
    EXPECT_EQ(data.LockedItems.back(), 99);

    // The lists still hold 2 and 98 entries from the first call, so finding them empty shows that
    // a bad room clears them.
    data.RoomID = -1;
    engine::LogCapture log;
    data.InitRoomItemData();
    EXPECT_TRUE(data.UnlockedItems.empty() && data.LockedItems.empty());
    EXPECT_FALSE(log.Texts(engine::LogLevel::Warning).empty());
}

}  // namespace
