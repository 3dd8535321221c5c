/*
 * Checks the record of owned items per room: what the store keeps, what is announced on an unlock,
 * and which pictures belong to an item. Ownership is a store key per item and room, and
 * ItemUnlocked fires when an item goes from locked to owned, not on a repeat.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "rooms/ItemManager.h"
#include "rooms/trips/RoomFixture.h"

namespace {

using ItemsTest = RoomFixture;

TEST_F(ItemsTest, AnEmptyStoreOwnsNoItem) {
    // Room 0 has a hundred items, ids 0 to 99, and the locked list comes in id order.
    std::vector<int> all(100);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_FALSE(ItemManager::IsItemUnlocked(5, 0));
    EXPECT_EQ(ItemManager::GetTotalUnlockedItemsOnRoom(0), 0);
    EXPECT_EQ(ItemManager::GetLockedItems(0), all);
    EXPECT_TRUE(ItemManager::GetUnlockedItems(0).empty());
    EXPECT_FALSE(ItemManager::IsRoomFinished(0));
}

TEST_F(ItemsTest, UnlockingStoresTheItemFirstAndTheRoomLastAndTellsOnce) {
    std::vector<int> raised;
    auto listen = ItemManager::ItemUnlocked.Connect([&](int id) { raised.push_back(id); });
    ItemManager::UnlockItem(5, 0);
    ItemManager::UnlockItem(5, 0);
    // Item 5 of room 0 is kept with the item's number first; the key with the numbers swapped must
    // not appear.
    EXPECT_EQ(prefs().GetInt("Room_5Item_0"), 1);
    EXPECT_FALSE(prefs().HasKey("Room_0Item_5"));
    EXPECT_EQ(raised, std::vector<int>{5});
    EXPECT_EQ(ItemManager::GetUnlockedItems(0), std::vector<int>{5});
}

TEST_F(ItemsTest, UnlockingARoomTellsOfEachItemItLacked) {
    // Items 0 to 29 are owned already, so the unlock announces the other seventy, 30 to 99, in
    // ascending order.
    OwnItems(1, 30);
    std::vector<int> raised;
    auto listen = ItemManager::ItemUnlocked.Connect([&](int id) { raised.push_back(id); });
    ItemManager::UnlockAllItems(1);
    std::vector<int> missing(70);
    std::iota(missing.begin(), missing.end(), 30);
    EXPECT_EQ(raised, missing);
    EXPECT_TRUE(ItemManager::IsRoomFinished(1));
    EXPECT_EQ(ItemManager::GetTotalItemsOnRoom(3), 101);
}

TEST_F(ItemsTest, ARoomOutsideTheTableHasNoItems) {
    // An unknown room gives a total of 0 and an empty list, and leaves a log line.
    for (int room : {-1, 7}) {
        EXPECT_EQ(ItemManager::GetTotalItemsOnRoom(room), 0);
        EXPECT_TRUE(ItemManager::GetLockedItems(room).empty());
        EXPECT_TRUE(game.log().Contains("ItemManager: room " + std::to_string(room) + " has no items"));
    }
}

TEST_F(ItemsTest, ItemPicturesComeFromTheRoomsItemFolder) {
    const auto picture = ItemManager::GetItemSprite(12, 0);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->name, "Item_12");
    EXPECT_EQ(ItemManager::GetMouthSprite(12, 0), picture);
    EXPECT_EQ(ItemManager::GetInventorySprite(12, 0), picture);

    const auto unknown = ItemManager::UnknownSprite();
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->name, "generic-item-image");
    EXPECT_EQ(ItemManager::UnknownSprite(), unknown);

    // A missing picture is none, looked for twice by the album.
    EXPECT_FALSE(ItemManager::GetInventorySprite(150, 0));
    const auto errors = game.log().Texts(engine::LogLevel::Error);
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& line) { return line.find("Rooms/Room_0/RoomItems/Item_150") != std::string::npos; }),
              2);
}

}  // namespace
