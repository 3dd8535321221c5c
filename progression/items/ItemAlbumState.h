#pragma once

#include <functional>
#include <vector>

#include "engine/util/Math.h"

class ItemSlot;

// What the item album's window, pages and slots share: the room listed, its order, the selection
// and the slot colours.
struct ItemAlbumState {
    // The room listed; below 0 the loaded room.
    static inline int roomId = -1;
    static inline int SelectedItemID = -1;
    static inline engine::Color SelectedColor{0.55f, 0.85f, 0.45f, 1};
    static inline engine::Color UnSelectedColor{1, 1, 1, 1};
    static inline engine::Color DisabledColor{0.6f, 0.6f, 0.6f, 1};
    // The open album's answer to a tap on an owned item.
    static inline std::function<void(ItemSlot&)> SlotTapped;

    static int AlbumRoom();
    // The album room's item ids, owned first, each part in ascending order; built again when the
    // room or its items change.
    static const std::vector<int>& OrderedItems();
    static void OrderItems();
};
