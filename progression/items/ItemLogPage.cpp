/*
 * Fills one album page by mapping its slots to a window of the shared item order, and passes taps
 * by slot number to the slot itself. The time of enabling is kept so that jumps right after
 * opening do not renumber the page.
 */
#include "progression/items/ItemLogPage.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "progression/items/ItemAlbumState.h"
#include "progression/items/ItemSlot.h"
#include "rooms/ItemManager.h"

int ItemLogPage::PageLimit() { return PagesFor(ItemManager::GetTotalItemsOnRoom(ItemAlbumState::AlbumRoom()), totalSlots); }

void ItemLogPage::OnEnable() { openAt = engine::Time::time(); }

bool ItemLogPage::RenumbersAfterJump() const { return engine::Time::time() - openAt > kSettleSeconds; }

bool ItemLogPage::IsCentred(float) const {
    const engine::SceneObject* viewport = Viewport();
    const engine::Vec2 centre = viewport ? viewport->transform().position() : engine::Vec2{};
    const engine::Vec2 at = object().transform().position();
    return std::hypot((at.x - centre.x) / WorldUnit(), (at.y - centre.y) / WorldUnit()) < 1;
}

void ItemLogPage::DrawItems() {
    const int room = ItemAlbumState::AlbumRoom();
    const std::vector<int>& ordered = ItemAlbumState::OrderedItems();
    const auto& slots = Slots(slotCache, slotsGathered);
    const int n = static_cast<int>(slots.size());
    for (int i = 0; i < n; ++i) {
        ItemSlot* slot = slots[i].Get();
        if (!slot) continue;
        // The step is the number of slots gathered, so it agrees with PageLimit only while a page
        // has totalSlots of them. On page 2 with nine slots, slot 4 asks for index 22; a room of
        // 20 items has none, and the slot is blanked.
        const auto at = engine::SafeIndex(ordered.size(), CurrentPage() * n + i);
        if (!at) {
            slot->DisableSlot();
            continue;
        }
        const int id = ordered[*at];
        slot->InjectData(ItemManager::GetInventorySprite(id, room), id);
    }
}

void ItemLogPage::SetItem(int value) {
    const auto& slots = Slots(slotCache, slotsGathered);
    const auto at = engine::SafeIndex(slots.size(), value);
    if (ItemSlot* slot = at ? slots[*at].Get() : nullptr) slot->OnTap();
}
