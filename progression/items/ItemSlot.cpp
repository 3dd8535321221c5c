/*
 * Shows one album entry in one of three states: owned, locked or blank. InjectData sets picture,
 * id and ownership together and picks the background colour from the shared album state. OnTap
 * relies on that ownership flag and leaves the selection itself to the shared callback.
 */
#include "progression/items/ItemSlot.h"

#include <string>

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/util/Log.h"
#include "progression/items/ItemAlbumState.h"
#include "rooms/ItemManager.h"

void ItemSlot::Fields(engine::FieldBinder& f) {
    f("ItemRenderer", ItemRenderer);
    f("ItemId", ItemId);
}

// Finds the image on the slot's own object at first use and keeps it. The result can be null, so
// callers test it.
engine::Image* ItemSlot::Background() {
    if (!BackgroundRenderer) {
        if (engine::Image* own = object().GetComponent<engine::Image>()) BackgroundRenderer = engine::RefTo(own);
    }
    return BackgroundRenderer.Get();
}

void ItemSlot::InjectData(std::shared_ptr<engine::Sprite> picture, int id) {
    engine::Image* image = ItemRenderer.Get();
    if (image) {
        image->SetEnabled(true);
        image->sprite = std::move(picture);
    }
    ItemId = id;
    if (!ItemManager::IsItemUnlocked(id, ItemAlbumState::AlbumRoom())) {
        BlockSlot();
        // Replaces the picture just assigned, so a locked item does not reveal what it looks like.
        if (image) image->sprite = ItemManager::UnknownSprite();
        unlocked = false;
        return;
    }
    unlocked = true;
    if (image) {
        image->color = {1, 1, 1, 1};
        if (!image->sprite) {
            engine::Log::Warning("ItemSlot: item " + std::to_string(id) + " of room " +
                                 std::to_string(ItemAlbumState::AlbumRoom()) + " has no picture; it shows the placeholder");
            image->sprite = ItemManager::UnknownSprite();
        }
    }
    // The highlight follows the selected id and not the slot, so an item stays marked when a
    // redraw puts it in another slot.
    if (ItemId == ItemAlbumState::SelectedItemID) {
        SelectSlot();
    } else {
        DeselectSlot();
    }
}

// Blanks a slot past the end of the list with a fully transparent background. ItemId keeps its old
// value; the cleared flag is what makes taps do nothing.
void ItemSlot::DisableSlot() {
    if (engine::Image* image = ItemRenderer.Get()) image->SetEnabled(false);
    if (engine::Image* bg = Background()) bg->color = {0, 0, 0, 0};
    unlocked = false;
}

void ItemSlot::BlockSlot() {
    if (engine::Image* bg = Background()) bg->color = ItemAlbumState::DisabledColor;
}

void ItemSlot::SelectSlot() {
    if (engine::Image* bg = Background()) bg->color = ItemAlbumState::SelectedColor;
}

void ItemSlot::DeselectSlot() {
    if (engine::Image* bg = Background()) bg->color = ItemAlbumState::UnSelectedColor;
}

void ItemSlot::OnTap() {
    if (!unlocked) return;
    if (ItemAlbumState::SlotTapped) ItemAlbumState::SlotTapped(*this);
}
