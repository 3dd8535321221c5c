#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "progression/LevelPage.h"
#include "progression/wardrobe/BoutiqueLogPage.h"
#include "progression/wardrobe/BoutiqueShelf.h"
#include "progression/wardrobe/BoutiqueSlot.h"
#include "rooms/RoomController.h"
#include "support/Harness.h"

namespace {

// A wardrobe that shows `count` wearables and remembers what the grid told it.
class FakeShelf : public engine::Component, public BoutiqueShelf {
public:
    const std::vector<std::shared_ptr<BoutiqueSObject>>& ShownList() const override { return list; }
    // The null test comes first because nothing is chosen at the start: without it an empty slot
    // would compare equal to the empty choice and count as selected.
    bool isCurrentlySelected(const BoutiqueSObject* sObj) const override { return sObj && sObj == chosen.get(); }
    // Keeps the address of the slot, so a test can tell exactly which cell was reselected and how
    // often.
    void ItemSlotSelected(BoutiqueSlot& value) override { reselected.push_back(&value); }
    const BoutiqueSlot* HighlightedSlot() const override { return nullptr; }
    // Replaces the whole list with new objects, so a wearable taken from an earlier filling is no
    // longer on the shelf. Prices run from 1 to the count.
    void Fill(int count) {
        list.clear();
        for (int i = 0; i < count; ++i) {
            list.push_back(std::make_shared<BoutiqueSObject>());
            list.back()->price = i + 1;
        }
    }

    std::vector<std::shared_ptr<BoutiqueSObject>> list;
    std::shared_ptr<BoutiqueSObject> chosen;
    std::vector<BoutiqueSlot*> reselected;
};

// Viewport, content strip, two linked pages side by side, as every carousel lays them out.
template <class Page>
struct Pair {
    // Plain pointers into the harness's scene, which owns the objects; they are good for as long
    // as the fixture lives.
    engine::SceneObject* content = nullptr;
    Page* left = nullptr;
    Page* right = nullptr;
};

class Carousels : public ::testing::Test {
protected:
    // The shelf is published before a test can lay out its pages, since their first frame may
    // already ask for it.
    Carousels() { shelf = h.Create("Wardrobe")->template AddComponent<FakeShelf>(); BoutiqueShelf::instance = engine::RefTo<engine::Component>(shelf); }

    template <class Page>
    Pair<Page> Lay(float spacing, int slots = 0) {
        engine::SceneObject* viewport = h.Create("Viewport");
        viewport->transform().SetPosition({270, 480});
        Pair<Page> pair;
        pair.content = h.Create("Content", viewport);
        Page* pages[2];
        for (int i = 0; i < 2; ++i) {
            engine::SceneObject* object = h.Create(i == 0 ? "PageA" : "PageB", pair.content);
            // The pages are placed relative to the strip, so moving the strip carries both, and a
            // page's distance from the centre is its own x plus the strip's. With 1000 of spacing
            // and the strip at -1000, the right page is centred.
            object->transform().SetLocalPosition({i * spacing, 0});
            pages[i] = object->template AddComponent<Page>();
            engine::SceneObject* grid = h.Create("Slots", object);
            for (int s = 0; s < slots; ++s) {
                engine::SceneObject* cell = h.Create("Slot", grid);
                cell->template AddComponent<engine::Image>();
                cell->template AddComponent<BoutiqueSlot>();
            }
            pages[i]->SlotsParent = grid->ref();
        }
        // The links wait until both pages exist, as each one points to the other.
        pages[0]->LinkedPage = engine::RefTo<CarouselPage>(pages[1]);
        pages[1]->LinkedPage = engine::RefTo<CarouselPage>(pages[0]);
        // The left page keeps its starting number 0. The right one becomes 1, or wraps back to 0
        // when the shelf fills a single page.
        pages[1]->SetCurrentPage(1);
        pair.left = pages[0];
        pair.right = pages[1];
        h.Step();
        return pair;
    }
    // Fixed steps are 0.02 s: a frame of 1/60 s runs about one.
    void Settle() { h.StepSeconds(0.1); }

    test::Harness h;
    FakeShelf* shelf = nullptr;
};

TEST_F(Carousels, PageNumbersWrapAroundTheirClassesPages) {
    Pair<LevelPage> rooms = Lay<LevelPage>(700);
    struct Case {
        int set, shown;
    };
    // Rooms have pages 0 to 3, so 4 wraps to 0 and -1 to 3.
    for (const Case c : {Case{4, 0}, Case{-1, 3}, Case{3, 3}, Case{2, 2}}) {
        rooms.left->SetCurrentPage(c.set);
        EXPECT_EQ(rooms.left->CurrentPage(), c.shown) << "room page " << c.set;
    }
    Pair<BoutiqueLogPage> grid = Lay<BoutiqueLogPage>(1000);
    // Twelve wearables fill a page and a started page counts: 13 and 24 give two pages, 25 gives
    // three, so -1 becomes 2 there. An empty shelf still has page 0, and whatever number is set
    // ends up on it.
    for (const auto& [wearables, set, shown] : {std::tuple{13, 2, 0}, {13, -1, 1}, {24, 1, 1}, {12, 1, 0}, {0, -1, 0},
                                                 {0, 5, 0}, {25, -1, 2}}) {
        shelf->Fill(wearables);
        grid.left->SetCurrentPage(set);
        EXPECT_EQ(grid.left->CurrentPage(), shown) << wearables << " wearables, page " << set;
    }
}

TEST_F(Carousels, APageDraggedPastItsLimitLeapsItsPartnerAndTheCentredOneIsPublishedOnce) {
    shelf->Fill(30);  // three pages
    Pair<BoutiqueLogPage> grid = Lay<BoutiqueLogPage>(1000, 12);
    std::vector<int> published;
    auto watch = BoutiqueLogPage::PageChanged.Connect([&](int page) { published.push_back(page); });
    Settle();
    EXPECT_TRUE(published.empty()) << "the page already published stays quiet";

    // The right page is now centred and the left is exactly one width away, which is within its
    // limit.
    grid.content->transform().SetLocalPosition({-1000, 0});
    Settle();
    EXPECT_EQ(published, std::vector<int>{1});
    EXPECT_EQ(BoutiqueLogPage::mainPage, 1);
    EXPECT_FLOAT_EQ(grid.left->object().transform().localPosition().x, 0) << "one page off the centre: no leap yet";

    // The left page is two widths out and leaps to its partner's 1000 plus one width, 2000. With
    // the strip at -2000 that puts it in the centre, so its new number, 1 + 1 = 2, is published.
    grid.content->transform().SetLocalPosition({-2000, 0});
    Settle();
    EXPECT_FLOAT_EQ(grid.left->object().transform().localPosition().x, 2000) << "beside its partner, on the right";
    EXPECT_EQ(grid.left->CurrentPage(), 2) << "the page after its partner's";
    // Now the right page is the one two widths out. Its partner shows 2, the next would be 3, and
    // with three pages that wraps to 0.
    grid.content->transform().SetLocalPosition({-3000, 0});
    Settle();
    EXPECT_EQ(published, (std::vector<int>{1, 2, 0})) << "three pages wrap";
    EXPECT_EQ(grid.right->CurrentPage(), 0);
}

TEST_F(Carousels, AGridPageShowsItsTwelveWearablesAndDisablesTheRest) {
    shelf->Fill(14);
    Pair<BoutiqueLogPage> grid = Lay<BoutiqueLogPage>(1000, 12);
    // Chosen after the pages were laid out, so their first frame had nothing to reselect and the
    // one entry recorded comes from the drawing below.
    shelf->chosen = shelf->list[13];
    grid.right->DrawItems();
    const auto slots = grid.right->object().GetComponentsInChildren<BoutiqueSlot>();
    // The right page has number 1 and starts at wearable 1 * 12 = 12. Two of the 14 are left for
    // it, so the remaining ten slots must be disabled.
    EXPECT_EQ(slots[0]->GetSlotObj(), shelf->list[12]);
    EXPECT_EQ(slots[1]->GetSlotObj(), shelf->list[13]);
    EXPECT_EQ(shelf->reselected, std::vector<BoutiqueSlot*>{slots[1]}) << "the chosen wearable is highlighted again";
    for (std::size_t i = 2; i < slots.size(); ++i) EXPECT_FALSE(slots[i]->IsShown()) << i;
}

TEST_F(Carousels, AnEmptyViewKeepsPageZeroWithEverySlotDisabledWhicheverWayItLeaps) {
    shelf->Fill(0);
    Pair<BoutiqueLogPage> grid = Lay<BoutiqueLogPage>(1000, 12);
    // One width to either side and a longer jump, so the wrap is tried in both directions; with a
    // single page, the one after 0 and the one before it are both 0.
    for (float x : {-1000.0f, 1000.0f, -2500.0f}) {
        grid.content->transform().SetLocalPosition({x, 0});
        Settle();
        for (BoutiqueLogPage* page : {grid.left, grid.right}) {
            // Drawn again by hand, so the slots reflect the number the page has now.
            page->DrawItems();
            EXPECT_EQ(page->CurrentPage(), 0) << x;
            for (const BoutiqueSlot* slot : page->object().GetComponentsInChildren<BoutiqueSlot>()) EXPECT_FALSE(slot->IsShown());
        }
    }
}

TEST_F(Carousels, RoomPagesLeapTheirOwnWidthAndShowTheComingSoonPageLast) {
    const auto comingSoon = std::make_shared<engine::Sprite>();
    Pair<LevelPage> rooms = Lay<LevelPage>(700);
    for (LevelPage* page : {rooms.left, rooms.right}) {
        page->ComingSoonSprite = comingSoon;
        page->LevelSplashRenderer = engine::RefTo(page->object().AddComponent<engine::Image>());
    }
    std::vector<int> published;
    auto watch = LevelPage::PageChanged.Connect([&](int page) { published.push_back(page); });

    // Going to the second page and back makes room page 0 the last one published, whatever an
    // earlier test left in the static state. The list is then cleared, so that it holds just what
    // the next swipe publishes.
    rooms.content->transform().SetLocalPosition({-700, 0});
    Settle();
    rooms.content->transform().SetLocalPosition({0, 0});
    Settle();
    published.clear();
    // The right page stands at 700 + 700 = 1400, two widths out, and leaps to 700 - 1400 = -700,
    // which the strip brings to the centre. Its number is the left page's 0 less one, wrapped to
    // the last page.
    rooms.content->transform().SetLocalPosition({700, 0});  // a swipe to the right: the page before
    Settle();
    EXPECT_FLOAT_EQ(rooms.right->object().transform().localPosition().x, -700) << "its own x less 1400";
    EXPECT_EQ(rooms.right->CurrentPage(), LevelPage::PageLimit) << "before room 0, the page of rooms to come";
    EXPECT_EQ(published, std::vector<int>{LevelPage::PageLimit});
    EXPECT_EQ(LevelPage::CurrentLevelPage.Get(), rooms.right);
    EXPECT_EQ(rooms.right->LevelSplashRenderer->sprite, comingSoon);

    rooms.left->looped = false;
    // Three widths out, the left page would leap if it were still looped.
    rooms.content->transform().SetLocalPosition({2100, 0});
    Settle();
    EXPECT_FLOAT_EQ(rooms.left->object().transform().localPosition().x, 0) << "an unlooped page stays";

    // No step follows, so the picture has to be let go in the call that hides the page.
    rooms.left->object().SetActive(false);
    EXPECT_EQ(rooms.left->LevelSplashRenderer->sprite, nullptr) << "a hidden page lets its picture go";
}

}  // namespace
