/*
 * Keeps one cached listing of a room's items for the album, with owned ids ahead of locked ones.
 * Readers go through OrderedItems, which rebuilds the listing when the room or the item total
 * differs. An unlock changes neither, so OrderItems has to be called for it.
 */
#include "progression/items/ItemAlbumState.h"

#include <optional>

#include "engine/util/Services.h"
#include "rooms/ItemManager.h"
#include "rooms/LoadedRoom.h"

namespace {

struct Order {
    int room = -1;
    std::vector<int> ids;
};

std::optional<Order>& Cached() {
    static std::optional<Order> order;
    static const bool resetRegistered = [] {
        // Clears the shared album state along with the cache, including the tap callback, which
        // would otherwise outlast the album that set it.
        engine::StaticState::OnReset([] {
            order.reset();
            ItemAlbumState::roomId = -1;
            ItemAlbumState::SelectedItemID = -1;
            ItemAlbumState::SlotTapped = nullptr;
        });
        return true;
    }();
    (void)resetRegistered;
    return order;
}

}  // namespace

int ItemAlbumState::AlbumRoom() { return roomId < 0 ? LoadedRoom::ID() : roomId; }

const std::vector<int>& ItemAlbumState::OrderedItems() {
    std::optional<Order>& order = Cached();
    const int room = AlbumRoom();
    // Another room's order would list the right count of the wrong items.
    if (!order || order->room != room || static_cast<int>(order->ids.size()) != ItemManager::GetTotalItemsOnRoom(room)) {
        OrderItems();
    }
    // The reference points into the cache, so a later OrderItems changes what the caller sees.
    return Cached()->ids;
}

void ItemAlbumState::OrderItems() {
    const int room = AlbumRoom();
    Order order{room, ItemManager::GetUnlockedItems(room)};
    const std::vector<int> locked = ItemManager::GetLockedItems(room);
    // Owned {2, 5} and locked {1, 3} give 2, 5, 1, 3.
    order.ids.insert(order.ids.end(), locked.begin(), locked.end());
    Cached() = std::move(order);
}
