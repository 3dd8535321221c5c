/*
 * Checks two linked album pages of nine slots in a small scene built by hand, without the full
 * game scene. The fixture writes the owned pets and the newest pet's mark to the store before it
 * loads the room, then builds the pages side by side and links each to the other. The tests either
 * draw a page and read its slots, or move the pages' common parent and step, which makes a page
 * leap round and report its number. The mark in the store is shared state: a draw clears it once
 * it has placed the marker.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PrefStore.h"
#include "pets/CatLogPage.h"
#include "pets/CatLogSlot.h"
#include "rooms/RoomController.h"
#include "rooms/RoomRegistration.h"
#include "support/Harness.h"

namespace {

// Room 2 with pets 0 and 3 owned, pet 3 bought last, and the album's two pages of nine slots.
class PetAlbumPages : public ::testing::Test {
protected:
    PetAlbumPages() {
        RegisterRoomComponents();
        game.Create("Main Camera")->AddComponent<engine::Camera>();
        // In these keys the first number is the pet and the last one the room, so this is pet 0 in
        // room 2.
        game.store().SetInt("Room_0DOGID_2", 1);
        game.store().SetInt("Room_3DOGID_2", 1);
        game.store().SetInt(CatLogPage::NewestPetKey, 3);
        RoomController::LoadRoom(2);
        game.Step();
        engine::SceneObject* viewport = game.Create("Viewport");
        viewport->transform().SetPosition({270, 480});
        content = game.Create("Content", viewport);
        marker = game.Create("NewPet", viewport);
        marker->SetActive(false);
        for (int p = 0; p < 2; ++p) {
            engine::SceneObject* object = game.Create(p == 0 ? "PageA" : "PageB", content);
            // The pages stand 1000 units apart. Moving the content to -1000 therefore brings the
            // second page to the centre.
            object->transform().SetLocalPosition({p * 1000.0f, 0});
            pages[p] = object->AddComponent<CatLogPage>();
            pages[p]->newDogBFDUI = marker->ref();
            engine::SceneObject* grid = game.Create("Slots", object);
            for (int s = 0; s < CatLogPage::totalSlots; ++s) {
                engine::SceneObject* cell = game.Create("Slot", grid);
                // Three columns, filled row by row downwards: slot 5 is column 2 of row 1, at 200,
                // -100.
                cell->transform().SetLocalPosition({100.0f * (s % 3), -100.0f * (s / 3)});
                game.Create("Pivot", cell);
                cell->AddComponent<CatLogSlot>();
            }
            pages[p]->SlotsParent = grid->ref();
        }
        // The links go both ways, so they can be set only after the loop has made both pages.
        pages[0]->LinkedPage = engine::RefTo<CarouselPage>(pages[1]);
        pages[1]->LinkedPage = engine::RefTo<CarouselPage>(pages[0]);
        pages[1]->SetCurrentPage(1);
        game.Step();
    }
    // The argument true takes in inactive slots as well. Without it the disabled slots of the
    // second page would be missing and the indexes would run past the end.
    std::vector<CatLogSlot*> Slots(int page) { return pages[page]->object().GetComponentsInChildren<CatLogSlot>(true); }

    test::Harness game;
    engine::SceneObject* content = nullptr;
    engine::SceneObject* marker = nullptr;
    CatLogPage* pages[2] = {};
};

TEST_F(PetAlbumPages, OwnedPetsComeFirstAndTheNewestIsPointedOutOnce) {
    // The album draws as it opens, while its window is still growing in.
    engine::Transform& window = content->parent()->transform();
    // The marker's distance has to be right in the window's own scale. Placed as a world distance
    // at half scale, it would stand twice as far off once the window is full size.
    window.SetLocalScale({0.5f, 0.5f});
    pages[0]->DrawItems();
    window.SetLocalScale({1, 1});
    const auto first = Slots(0);
    EXPECT_EQ(first[0]->catId, 0);
    EXPECT_EQ(first[1]->catId, 3);
    EXPECT_FALSE(first[1]->isLocked);
    EXPECT_TRUE(first[2]->isLocked) << "pets still to find show the unknown pet";
    ASSERT_TRUE(marker->activeSelf());
    const engine::Vec2 slot = first[1]->object().transform().position();
    EXPECT_FLOAT_EQ(marker->transform().position().x, slot.x);
    EXPECT_FLOAT_EQ(marker->transform().position().y, slot.y - CatLogPage::kMarkerDrop) << "on the slot's lower edge";
    // -1 means that no pet is waiting to be pointed out.
    EXPECT_EQ(game.store().GetInt(CatLogPage::NewestPetKey), -1);
    // Hidden by hand, so that a second draw would have to show it again to fail the check.
    marker->SetActive(false);
    pages[0]->DrawItems();
    EXPECT_FALSE(marker->activeSelf()) << "once";
}

TEST_F(PetAlbumPages, APageWithoutAMarkerLeavesTheNewestPetForTheAlbum) {
    pages[0]->newDogBFDUI.Reset();
    pages[0]->DrawItems();
    // The slots are drawn in full all the same. Just the mark is kept, since nobody has been shown
    // the new pet yet.
    EXPECT_EQ(Slots(0)[1]->catId, 3);
    EXPECT_EQ(game.store().GetInt(CatLogPage::NewestPetKey), 3);
}

TEST_F(PetAlbumPages, TheSecondPageShowsTheLastSixPetsAndDisablesTheRest) {
    pages[1]->DrawItems();
    const auto second = Slots(1);
    // There are fifteen pets and the first page takes nine, which leaves six. Slots 6 to 8 have no
    // pet and are switched off, not shown as unknown.
    for (int s = 0; s < CatLogPage::totalSlots; ++s) {
        EXPECT_EQ(second[s]->object().activeSelf(), s < 6) << s;
    }
}

TEST_F(PetAlbumPages, APageLeapingIntoTheCentreRenumbersAndIsPublishedWithItsWarningLine) {
    std::vector<int> published;
    auto watch = CatLogPage::PageChanged.Connect([&](int page) { published.push_back(page); });
    // PageB now stands at the centre. It keeps its place and its number 1, so this is a plain
    // scroll, and the log line names the fixed update.
    content->transform().SetLocalPosition({-1000, 0});
    game.StepSeconds(0.1);
    EXPECT_EQ(published, std::vector<int>{1});
    EXPECT_TRUE(game.log().Contains("Fixed Update OnPageChanged to : 1"));
    // Both pages now lie left of the centre, so PageA has to leap past PageB to fill it. The
    // number after 1 would be 2, which wraps to 0, and the log line is the one of the leap.
    content->transform().SetLocalPosition({-2000, 0});
    game.StepSeconds(0.1);
    EXPECT_EQ(pages[0]->CurrentPage(), 0) << "two pages wrap";
    EXPECT_EQ(published, (std::vector<int>{1, 0}));
    EXPECT_TRUE(game.log().Contains("MoveToPage OnPageChanged to : 0"));
}

}  // namespace
