/*
 * Answers who owns which item or pet by reading paired keys in the save, and writes those keys on
 * an unlock. Counts, lists and the finished check come from walking a room's ids up to its limit
 * and asking IsItemUnlocked for each, so they agree with the store at the time of the call.
 * Unlocks check first, then write, then raise the event, which makes a repeated unlock silent.
 */
#include "rooms/ItemManager.h"

#include "core/localisation/LanguageWizard.h"
#include "core/save/OrvoSave.h"
#include "engine/assets/Resources.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"
#include "rooms/LoadedRoom.h"
#include "rooms/status/PetOwnership.h"

namespace {

using Keys = OrvoSaveNames::MixedKeys;

struct ItemState {
    std::shared_ptr<engine::Sprite> unknownSprite;
};

// Built on first use. The second static's initialiser runs once, so the reset handler is
// registered a single time however often State is called; a reset drops the placeholder picture
// and the next request loads it again.
ItemState& State() {
    static ItemState state;
    static const bool resetRegistered = [] {
        engine::StaticState::OnReset([] { state = ItemState{}; });
        return true;
    }();
    (void)resetRegistered;
    return state;
}

// The room's item count; a room id outside the table (no room loaded reads -1) has none.
int ItemLimit(int room) {
    // The table has seven entries, so ids 0 to 6 pass, while -1 and 7 log a warning and return 0,
    // which makes the loops over items run zero times.
    if (room < 0 || room >= static_cast<int>(ItemManager::RoomItemLimit.size())) {
        engine::Log::Warning("ItemManager: room " + std::to_string(room) + " has no items");
        return 0;
    }
    return ItemManager::RoomItemLimit[static_cast<std::size_t>(room)];
}

// One walk serves both lists: `owned` picks the ids whose state equals it. Going up from 0 is what
// keeps the result ascending.
std::vector<int> ItemsOwned(int room, bool owned) {
    std::vector<int> ids;
    const int limit = ItemLimit(room);
    for (int id = 0; id < limit; ++id) {
        if (ItemManager::IsItemUnlocked(id, room) == owned) ids.push_back(id);
    }
    return ids;
}

std::string ItemSpritePath(int id, int room) {
    // Item 7 of room 2 gives "Rooms/Room_2/RoomItems/Item_7".
    return "Rooms/Room_" + std::to_string(room) + "/RoomItems/Item_" + std::to_string(id);
}

}  // namespace

bool ItemManager::IsItemUnlocked(int LocalID, int Room) {
    return OrvoSave::GetPairedIntValue(Keys::RoomItem, LocalID, Room) != 0;
}

bool ItemManager::StoreItemUnlocked(int LocalID, int Room) {
    if (IsItemUnlocked(LocalID, Room)) return false;
    OrvoSave::SetPairedIntValue(Keys::RoomItem, LocalID, Room, 1);
    return true;
}

void ItemManager::UnlockItem(int LocalID, int Room) {
    // The event follows the write, so a listener that queries the item already finds it owned. It
    // carries the item id alone, without the room.
    if (StoreItemUnlocked(LocalID, Room)) ItemUnlocked(LocalID);
}

void ItemManager::UnlockAllItems(int Room) {
    const int limit = ItemLimit(Room);
    // Each item goes through UnlockItem, so listeners hear once for each item that was still
    // missing and nothing for the rest.
    for (int id = 0; id < limit; ++id) UnlockItem(id, Room);
}

int ItemManager::GetTotalItemsOnRoom(int RoomID) { return ItemLimit(RoomID); }

int ItemManager::GetTotalUnlockedItemsOnRoom(int RoomID) {
    return static_cast<int>(ItemsOwned(RoomID, true).size());
}

std::vector<int> ItemManager::GetLockedItems(int RoomID) { return ItemsOwned(RoomID, false); }

std::vector<int> ItemManager::GetUnlockedItems(int RoomID) { return ItemsOwned(RoomID, true); }

bool ItemManager::IsRoomFinished(int RoomID) {
    // Compares counts, and every call reads one key per item: 101 reads for room 3.
    return GetTotalUnlockedItemsOnRoom(RoomID) == ItemLimit(RoomID);
}

std::string ItemManager::GetItemDescription(int LocalID, int Room) {
    return LanguageWizard::GetItemDescription(LocalID, Room);
}

std::shared_ptr<engine::Sprite> ItemManager::GetItemSprite(int LocalId, int Room) {
    return engine::Resources::Load<engine::Sprite>(ItemSpritePath(LocalId, Room));
}

std::shared_ptr<engine::Sprite> ItemManager::GetMouthSprite(int LocalId, int Room) {
    return GetItemSprite(LocalId, Room);
}

std::shared_ptr<engine::Sprite> ItemManager::GetInventorySprite(int LocalId, int Room) {
    if (auto sprite = GetItemSprite(LocalId, Room)) return sprite;
    return GetMouthSprite(LocalId, Room);
}

std::shared_ptr<engine::Sprite> ItemManager::UnknownSprite() {
    ItemState& state = State();
    // A load that found nothing leaves the pointer empty, so the next call tries again.
    if (!state.unknownSprite) state.unknownSprite = engine::Resources::Load<engine::Sprite>("Sprites/generic-item-image");
    return state.unknownSprite;
}

bool ItemManager::IsDogUnlocked(int LocalID, int Room) { return PetOwnership::IsOwned(LocalID, Room); }

void ItemManager::UnlockDog(int LocalID, int Room) {
    // A negative room is replaced by the loaded one, which is itself -1 when there is none; the
    // second test stops that from being written as a key.
    if (Room < 0) Room = LoadedRoom::ID();
    if (Room < 0) {
        engine::Log::Warning("ItemManager: pet " + std::to_string(LocalID) + " of the loaded room, but no room is loaded");
        return;
    }
    if (IsDogUnlocked(LocalID, Room)) return;
    OrvoSave::SetPairedIntValue(Keys::DogRoom, LocalID, Room, 1);
    DogUnlocked(LocalID);
}

void ItemManager::UnlockAllDogs(int Room) {
    // Gives ids 0 to 29. A negative room is resolved afresh for each pet by UnlockDog.
    for (int id = 0; id < AllDogsLimit; ++id) UnlockDog(id, Room);
}
