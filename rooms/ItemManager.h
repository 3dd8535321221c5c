#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/util/Event.h"

// Ownership of the rooms' items and pets, and the items' pictures. Nothing is cached but the
// placeholder picture: every query reads the store, so a value written anywhere is seen at once.
class ItemManager {
public:
    // Items (and item spots) of each room; entries past the playable rooms belong to none.
    static constexpr std::array<int, 7> RoomItemLimit{100, 100, 100, 101, 100, 100, 100};
    // The items the first trips bring in room 0 and in room 1.
    static constexpr std::array<int, 5> ForcedTutorialShed{1, 0, 2, 5, 6};
    static constexpr std::array<int, 4> ForcedTutorialGraden{5, 20, 21, 25};
    // Secret-gem badges per room, for the room selector: no room has any.
    static constexpr std::array<int, 12> RoomTotalSecrets{};
    // Pets an unlock-all gives: twice a roster, as the old promo code did.
    static constexpr int AllDogsLimit = 30;

    // The item id that became owned.
    static inline engine::Event<int> ItemUnlocked;
    // The pet id that became owned.
    static inline engine::Event<int> DogUnlocked;

    // "Room_<item>Item_<room>" is non-zero.
    static bool IsItemUnlocked(int LocalID, int Room);
    // Stores the item as owned and raises ItemUnlocked; an owned item is left alone, silently.
    static void UnlockItem(int LocalID, int Room);
    // Stores the item as owned without telling anyone, for a caller that writes it together with
    // other keys and announces it once they stand. True when it was not owned before.
    static bool StoreItemUnlocked(int LocalID, int Room);
    static void UnlockAllItems(int Room);

    // Items of a room; a room id outside the table has none (with a warning).
    static int GetTotalItemsOnRoom(int RoomID);
    static int GetTotalUnlockedItemsOnRoom(int RoomID);
    // The missing, and the owned, items of the room, ascending.
    static std::vector<int> GetLockedItems(int RoomID);
    static std::vector<int> GetUnlockedItems(int RoomID);
    static bool IsRoomFinished(int RoomID);

    static std::string GetItemDescription(int LocalID, int Room);
    // "Rooms/Room_<room>/RoomItems/Item_<id>", or none when there is no such picture.
    static std::shared_ptr<engine::Sprite> GetItemSprite(int LocalId, int Room);
    // What the pet carries home above its head: the item's own picture.
    static std::shared_ptr<engine::Sprite> GetMouthSprite(int LocalId, int Room);
    // The album's picture of an item.
    static std::shared_ptr<engine::Sprite> GetInventorySprite(int LocalId, int Room);
    // The album's picture of a missing item, kept once loaded.
    static std::shared_ptr<engine::Sprite> UnknownSprite();

    // "Room_<pet>DOGID_<room>" is non-zero.
    static bool IsDogUnlocked(int LocalID, int Room);
    // A negative room is the loaded one. Stores the pet as owned and raises DogUnlocked; an owned
    // pet is left alone, silently.
    static void UnlockDog(int LocalID, int Room);
    static void UnlockAllDogs(int Room);
};
