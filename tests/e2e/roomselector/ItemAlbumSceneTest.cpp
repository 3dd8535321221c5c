// The item album as the game scene builds it: owned items first, the selection, the counter, the
// dots, the last page and a change of room.
#include <string>
#include <vector>

#include "../scene/GameSceneFixture.h"
#include "core/popups/PopUpManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/items/ItemAlbumState.h"
#include "progression/items/ItemLogPage.h"
#include "progression/items/ItemLogWindow.h"
#include "progression/items/ItemSlot.h"
#include "rooms/ItemManager.h"
#include "shell/CanvasManager.h"

namespace {

// Opens the item album as a pop-up in the running game scene and reads back its slots, labels and
// the selection kept in ItemAlbumState. Tests give a room its items through ItemManager before
// opening the window, and an item unlocked later is checked only after another ChangePage call.
// The helpers turn a page into a plain list of ids, so whole pages can be compared at once.
class ItemAlbumScene : public GameSceneTest {
protected:
    ItemLogWindow& Open() {
        engine::SceneObject* window = CanvasManager::instance->ItemsLog.Get();
        PopUpManager::instance->OpenPopUp(window);
        h.StepSeconds(0.5);
        return *window->GetComponent<ItemLogWindow>();
    }
    static std::vector<ItemSlot*> SlotsOf(const ItemLogWindow& album, int page) {
        // Tests address slots by index, so this list has to follow the order of the cells on the
        // page.
        return album.pages[page]->object().GetComponentsInChildren<ItemSlot>();
    }
    static std::vector<int> Shown(const std::vector<ItemSlot*>& slots) {
        std::vector<int> ids;
        // A slot whose picture is hidden reads as -1, whatever ItemId it still holds, so the empty
        // cells of a short page compare equal.
        for (const ItemSlot* slot : slots) ids.push_back(slot->ItemRenderer->enabled() ? slot->ItemId : -1);
        return ids;
    }
};

TEST_F(ItemAlbumScene, OwnedItemsComeFirstTheFirstIsSelectedAndTheLastPageHoldsOneItem) {
    for (int item : {55, 7, 20}) ItemManager::UnlockItem(item, 0);
    ItemLogWindow& album = Open();
    const std::vector<ItemSlot*> first = SlotsOf(album, 0);
    // The unlock order 55, 7, 20 does not matter: owned ids come in rising order, then the unowned
    // ones from 0 fill the other six of the nine cells.
    EXPECT_EQ(Shown(first), (std::vector<int>{7, 20, 55, 0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(first[2]->unlocked);
    EXPECT_FALSE(first[3]->unlocked);
    EXPECT_EQ(first[3]->ItemRenderer->sprite, ItemManager::UnknownSprite());
    EXPECT_EQ(ItemAlbumState::SelectedItemID, 7);
    EXPECT_EQ(album.ItemCountLabel->text(), "3/100");
    EXPECT_EQ(album.DescriptionLabel->text(), ItemManager::GetItemDescription(7, 0));
    int dots = 0;
    for (const auto& dot : album.PageCircles) dots += dot->activeSelf();
    // At nine items a page, 100 items need eleven full pages for 99 of them and a twelfth for the
    // last.
    EXPECT_EQ(dots, 12);

    // Slot 4 holds item 1, which is not owned, while slot 1 holds the owned item 20.
    first[4]->OnTap();
    EXPECT_EQ(ItemAlbumState::SelectedItemID, 7) << "a placeholder takes no taps";
    first[1]->OnTap();
    EXPECT_EQ(ItemAlbumState::SelectedItemID, 20);

    // A step back from the first page wraps round to the last, index 11, and the same page object
    // is refilled with item 99 and eight empty cells.
    album.ChangePage(-1);
    EXPECT_EQ(album.pages[0]->CurrentPage(), 11);
    EXPECT_EQ(Shown(SlotsOf(album, 0)), (std::vector<int>{99, -1, -1, -1, -1, -1, -1, -1, -1}));
}

TEST_F(ItemAlbumScene, ARoomWithNothingFoundSelectsNothing) {
    ItemLogWindow& album = Open();
    // With no owned item to pick, the selection is -1 rather than the first placeholder's id, 0.
    EXPECT_EQ(ItemAlbumState::SelectedItemID, -1);
    EXPECT_EQ(album.DescriptionLabel->text(), "");
    EXPECT_EQ(album.ItemCountLabel->text(), "0/100");
}

TEST_F(ItemAlbumScene, AnotherRoomListsItsOwnItemsFirst) {
    ItemManager::UnlockItem(7, 0);
    // Each room owns a different item, so a list still built for room 0 would start with 7 instead
    // of 3.
    ItemManager::UnlockItem(3, 1);
    ItemLogWindow& album = Open();
    album.NewRoomSelected(1);
    EXPECT_EQ(ItemAlbumState::OrderedItems().front(), 3);
    EXPECT_EQ(Shown(SlotsOf(album, 0)).front(), 3);
    EXPECT_EQ(ItemAlbumState::SelectedItemID, 3);
}

TEST_F(ItemAlbumScene, AnItemFoundWhileTheAlbumIsOpenJoinsTheOwnedOnes) {
    ItemManager::UnlockItem(7, 0);
    ItemLogWindow& album = Open();
    ItemManager::UnlockItem(2, 0);
    // A step of 0 stays on the same page but lists it anew: 2 and 7 lead, and the rest run on from
    // 0 without repeating either.
    album.ChangePage(0);
    EXPECT_EQ(Shown(SlotsOf(album, 0)), (std::vector<int>{2, 7, 0, 1, 3, 4, 5, 6, 8}));
}

// Room 3 lists 101 items and has pictures for 100 of them.
TEST_F(ItemAlbumScene, AFoundItemWithoutAPictureShowsThePlaceholder) {
    ItemManager::UnlockItem(100, 3);
    ItemLogWindow& album = Open();
    album.NewRoomSelected(3);
    const ItemSlot& first = *SlotsOf(album, 0).front();
    // Ids start at 0, so 100 is the last of the 101 items; as the only owned one it moves to the
    // first slot.
    EXPECT_EQ(first.ItemId, 100);
    EXPECT_TRUE(first.unlocked);
    // The sprite matches that of an item not yet found, so only the unlocked flag tells the two
    // apart.
    EXPECT_EQ(first.ItemRenderer->sprite, ItemManager::UnknownSprite());
    EXPECT_EQ(album.SelectedItemImage->sprite, ItemManager::UnknownSprite());
    EXPECT_TRUE(h.log().ContainsPart("item 100 of room 3 has no picture"));
}

}  // namespace
