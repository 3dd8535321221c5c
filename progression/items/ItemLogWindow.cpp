/*
 * Drives the album window: opening it lists the loaded room, lays out two pages and selects the
 * first item, and closing it clears the selection. Slots report taps through the callback in
 * ItemAlbumState, which leads to ItemSlotSelected. Page changes arrive as an event and update the
 * token and the count. Colours, room and selected id are shared through ItemAlbumState, so they
 * must be set before pages draw.
 */
#include "progression/items/ItemLogWindow.h"

#include <string>

#include "core/localisation/ExtensionMethods.h"
#include "core/widgets/PageToken.h"
#include "core/widgets/UIDragger.h"
#include "engine/assets/FieldBinder.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"
#include "progression/items/ItemAlbumState.h"
#include "progression/items/ItemLogPage.h"
#include "progression/items/ItemSlot.h"
#include "rooms/ItemManager.h"
#include "rooms/LoadedRoom.h"

void ItemLogWindow::Fields(engine::FieldBinder& f) {
    f("SelectedColor", SelectedColor);
    f("UnSelectedColor", UnSelectedColor);
    f("DisabledColor", DisabledColor);
    f("pages", pages);
    f("dragger", dragger);
    f("PageCircles", PageCircles);
    f("PageIndexToken", PageIndexToken);
    f("SelectedItemImage", SelectedItemImage);
    f("DescriptionLabel", DescriptionLabel);
    f("ItemCountLabel", ItemCountLabel);
    f("deselectingSlot", deselectingSlot);
}

void ItemLogWindow::OnEnable() {
    // Built afresh at each opening. If roomId still names another room, OrderedItems rebuilds the
    // list once the pages draw.
    ItemAlbumState::OrderItems();
    // Done only while no album is registered, so reopening does not add the listeners twice. The
    // colours are published here because the slots read them as soon as NewRoomSelected draws.
    if (!instance) {
        instance = self<ItemLogWindow>();
        ItemAlbumState::SelectedColor = SelectedColor;
        ItemAlbumState::UnSelectedColor = UnSelectedColor;
        ItemAlbumState::DisabledColor = DisabledColor;
        ItemAlbumState::SlotTapped = [self = self<ItemLogWindow>()](ItemSlot& slot) {
            if (ItemLogWindow* album = self.Get()) album->ItemSlotSelected(slot);
        };
        Listen(ItemManager::ItemUnlocked, [](int) { ItemAlbumState::OrderItems(); });
        Listen(ItemLogPage::PageChanged, [this](int page) { UpdatePageCounter(page); });
    }
    NewRoomSelected(LoadedRoom::ID());
}

void ItemLogWindow::OnDisable() {
    // Selecting the designated empty choice goes through the normal path, which removes the
    // highlight from the last slot. It also writes the selected id and the description, so both
    // are cleared after it.
    if (ItemSlot* none = deselectingSlot.Get()) ItemSlotSelected(*none);
    ItemAlbumState::SelectedItemID = -1;
    if (engine::Label* description = DescriptionLabel.Get()) ExtensionMethods::UpdateText(*description, "");
    engine::Resources::UnloadUnused();
}

void ItemLogWindow::NewRoomSelected(int id) {
    ItemAlbumState::roomId = id;
    if (UIDragger* strip = dragger.Get()) strip->ResetContent();
    ItemLogPage* first = pages.size() > 0 ? pages[0].Get() : nullptr;
    ItemLogPage* second = pages.size() > 1 ? pages[1].Get() : nullptr;
    if (first) {
        first->SetCurrentPage(0);
        first->object().transform().SetLocalPosition({0, 133});
    }
    if (second) {
        second->object().transform().SetLocalPosition({1000, 133});
        // The second page's number follows from where the pages really stand: to the right of the
        // first it becomes page 1, otherwise -1.
        const bool after = !first || first->object().transform().position().x < second->object().transform().position().x;
        second->SetCurrentPage(after ? 1 : -1);
    }
    ItemLogPage::mainPage = 0;
    for (ItemLogPage* page : {first, second}) {
        if (page) page->DrawItems();
    }
    CleanPageCounters();
    UpdatePageCounter(0);
    // Comes last because a tap needs the ownership and id that DrawItems gives the slot. Owned
    // items lead the order, so this selects one if the room has any; with none owned the tap is
    // ignored.
    if (first) first->SetItem(0);
}

// Moves all pages before any is redrawn, so each draw sees the final page numbers.
void ItemLogWindow::ChangePage(int PagesToMove) {
    for (const auto& page : pages) {
        if (ItemLogPage* p = page.Get()) p->ForceToPage(PagesToMove);
    }
    for (const auto& page : pages) {
        if (ItemLogPage* p = page.Get()) p->DrawItems();
    }
}

void ItemLogWindow::CleanPageCounters() {
    const int limit = ItemLogPage::PageLimit();
    // A limit of 3 with five circles shows indexes 0 to 2 and hides 3 and 4.
    for (std::size_t i = 0; i < PageCircles.size(); ++i) engine::SetShown(PageCircles[i], static_cast<int>(i) < limit);
}

void ItemLogWindow::UpdatePageCounter(int Page) {
    engine::Log::Info("Item album page " + std::to_string(Page));
    MovePageToken(PageIndexToken, PageCircles, Page);
    const int room = ItemAlbumState::AlbumRoom();
    if (engine::Label* count = ItemCountLabel.Get()) {
        count->SetText(std::to_string(ItemManager::GetTotalUnlockedItemsOnRoom(room)) + "/" +
                       std::to_string(ItemManager::GetTotalItemsOnRoom(room)));
    }
    // Unloads on odd pages only, so stepping through the album does so on every second page. The
    // test against 0 also catches negative odd numbers, as -1 % 2 is -1.
    if (Page % 2 != 0) engine::Resources::UnloadUnused();
}

void ItemLogWindow::ItemSlotSelected(ItemSlot& slot) {
    // The old slot is cleared before the new one is highlighted, so tapping the slot already
    // selected leaves it highlighted.
    if (ItemSlot* previous = SelectedSlot.Get()) previous->DeselectSlot();
    slot.SelectSlot();
    ItemAlbumState::SelectedItemID = slot.ItemId;
    SelectedSlot = engine::RefTo(&slot);
    if (engine::Image* large = SelectedItemImage.Get()) {
        // The large picture is taken from the slot, so it matches what the slot shows, placeholder
        // included; a slot without an image empties it.
        const engine::Image* small = slot.ItemRenderer.Get();
        large->sprite = small ? small->sprite : nullptr;
    }
    if (engine::Label* description = DescriptionLabel.Get()) {
        ExtensionMethods::UpdateText(*description, ItemManager::GetItemDescription(slot.ItemId, ItemAlbumState::AlbumRoom()));
    }
}
