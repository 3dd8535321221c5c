// The room selector as the game scene builds it: what each kind of page shows, the price rule,
// the pet's countdown, the drop-down and the badge calls.
#include <string>
#include <vector>

#include "../scene/GameSceneFixture.h"
#include "core/localisation/LanguageWizard.h"
#include "core/popups/PopUpManager.h"
#include "core/save/DateEvents.h"
#include "core/widgets/OrvoDropDown.h"
#include "engine/anim/Animator.h"
#include "engine/store/TrustedClock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "progression/LevelPage.h"
#include "progression/RoomSelectorUI.h"
#include "rooms/ItemManager.h"
#include "rooms/status/DoggoUI.h"
#include "shell/CanvasManager.h"

namespace {

// Puts the store into a chosen state, opens the room selector as a pop-up and checks what its page
// elements show. Owned items and trips are written through the same keys the game reads, and the
// tests then page by hand or let game time run. UpdatePage draws a given page, while ForcePage
// also centres it, which the tests follow through LevelPage::CurrentLevelPage. One test leaves the
// window closed and lets the pet's return open it.
class RoomSelectorScene : public GameSceneTest {
protected:
    RoomSelectorUI& Open() {
        engine::SceneObject* window = PopUpManager::instance->roomUI.Get();
        PopUpManager::instance->OpenPopUp(window);
        h.StepSeconds(0.5);
        return *window->GetComponent<RoomSelectorUI>();
    }
    static void Own(int room, int items) {
        // Gives ids 0 to items - 1 and takes none away, so repeated calls for one room can only
        // raise its count.
        for (int item = 0; item < items; ++item) ItemManager::UnlockItem(item, room);
    }
    // A missing reference reads as not shown, and so does an element that is active itself but
    // sits under a hidden parent.
    static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeInHierarchy(); }
    static bool Shown(const engine::Label* l) { return l && l->object().activeInHierarchy(); }
    // The room's pet left on a trip that ends `seconds` from now.
    void SendPet(int room, double seconds) {
        // A trip is two stored values, this flag and a return date counted from the trusted clock.
        // Negative seconds give a pet whose trip is already over.
        h.store().SetInt(CatTravelController::StealingKey(room), 1);
        DateEvents::UpdateDatePair(CatTravelController::ReturnDateKey(room), engine::TrustedTime().Now().AddSeconds(seconds));
    }
    bool PetShown(const RoomSelectorUI& s) { return s.uiDog && s.uiDog->object().activeInHierarchy(); }
};

TEST_F(RoomSelectorScene, ALockedRoomCostsLessAsThePreviousRoomFillsUp) {
    struct Case {
        int room, previousOwns;
        const char* price;
        bool priceShown, half, free;
    };
    // All cases share one store and items are never taken back, so each room's rows must climb
    // from 49 through 50 to 100. Half of the previous room's 100 items halves the price, 26 to 13
    // or 40 to 20, and one item fewer leaves it whole.
    const Case cases[] = {{1, 49, "26<sprite=26>", true, false, false}, {1, 50, "13<sprite=26>", true, true, false},
                          {1, 100, "0<sprite=26>", false, false, true},  {2, 49, "40<sprite=26>", true, false, false},
                          {2, 50, "20<sprite=26>", true, true, false},   {2, 100, "0<sprite=26>", false, false, true}};
    RoomSelectorUI& selector = Open();
    for (const Case& c : cases) {
        Own(c.room - 1, c.previousOwns);
        selector.UpdatePage(c.room);
        const std::string what = "room " + std::to_string(c.room) + " after " + std::to_string(c.previousOwns);
        EXPECT_EQ(selector.RoomPriceLabel->text(), c.price) << what;
        // A free room still has "0<sprite=26>" as its label text, but the label is hidden and the
        // free mark stands in for it.
        EXPECT_EQ(Shown(selector.RoomPriceLabel.Get()), c.priceShown) << what;
        EXPECT_EQ(Shown(selector.halfOFFGO), c.half) << what;
        EXPECT_EQ(Shown(selector.freeGO), c.free) << what;
    }
}

TEST_F(RoomSelectorScene, EachKindOfPageShowsItsOwnElements) {
    Own(0, 3);
    RoomSelectorUI& selector = Open();
    struct Case {
        int page;
        bool go, price, soon, lock, buttons;
        const char* items;
        const char* pets;
    };
    // An owned room shows progress, 3 of 100 items and 1 of 15 pets; a locked one shows the totals
    // alone, and the page past the last room shows question marks.
    const Case cases[] = {{0, true, false, false, false, true, "3/100", "1/15"},
                          {1, false, true, false, true, false, "100", "15"},
                          {LevelPage::PageLimit, false, false, true, true, false, "??", "??"}};
    for (const Case& c : cases) {
        selector.UpdatePage(c.page);
        EXPECT_EQ(Shown(selector.GoLabel), c.go) << c.page;
        // The price is judged by the label's parent, and activeSelf looks at that object's own
        // switch, not at what lies above it.
        EXPECT_EQ(selector.RoomPriceLabel->object().parent()->activeSelf(), c.price) << c.page;
        EXPECT_EQ(Shown(selector.SoonLabel), c.soon) << c.page;
        EXPECT_EQ(Shown(selector.lockSprite), c.lock) << c.page;
        EXPECT_EQ(selector.catslots->interactable, c.buttons) << c.page;
        EXPECT_EQ(selector.items->interactable, c.buttons) << c.page;
        EXPECT_EQ(selector.ItemsCountLabel->text(), c.items) << c.page;
        EXPECT_EQ(selector.CatNodesLabel->text(), c.pets) << c.page;
        EXPECT_TRUE(Shown(selector.ItemsCountLabel.Get())) << c.page;
        if (c.page != 0) {
            EXPECT_FALSE(PetShown(selector)) << c.page;
        }
    }
}

TEST_F(RoomSelectorScene, TheCountdownRunsToThePetsReturnThenTheFigureAndBothAlertsShow) {
    SendPet(0, 3725.4);
    RoomSelectorUI& selector = Open();
    // The label shows whole seconds with a comma between thousands, so the fraction of 3725.4 does
    // not appear.
    EXPECT_EQ(selector.counterTxt->text(), "3,725s");
    EXPECT_TRUE(Shown(selector.counter));
    EXPECT_FALSE(PetShown(selector));
    // Jumps past the end of the 3725.4-second trip, then runs frames for a while so that the open
    // page can react to the return.
    h.Advance(3726);
    h.StepSeconds(1.5);
    EXPECT_FALSE(Shown(selector.counter));
    EXPECT_TRUE(PetShown(selector));
    EXPECT_TRUE(Shown(selector.uiDogAlert));
    EXPECT_TRUE(Shown(selector.roomAlert));
    EXPECT_TRUE(Shown(selector.PageAlerts[0]));
}

TEST_F(RoomSelectorScene, PagingToALockedRoomEndsThePetStatusSoItsFigureNeverComesBackOverIt) {
    SendPet(0, 2);
    RoomSelectorUI& selector = Open();
    // Room 1 is not owned, and the two-second trip of room 0 ends while its page is up; the three
    // seconds below run past that moment.
    selector.UpdatePage(1);
    h.StepSeconds(3);
    EXPECT_FALSE(PetShown(selector));
    EXPECT_FALSE(Shown(selector.uiDogAlert));
    EXPECT_FALSE(Shown(selector.roomAlert));
}

TEST_F(RoomSelectorScene, TheDropDownListsTheRoomsWithTheCentredOneSelectedAndAReturnedPetMarked) {
    // Room 1's trip ended ten seconds ago. The room is still locked, which does not keep its entry
    // from being marked.
    SendPet(1, -10);
    RoomSelectorUI& selector = Open();
    const OrvoDropDown& list = *selector.DropDown;
    // Only real rooms get an entry; the page at PageLimit has none.
    ASSERT_EQ(list.buttons.size(), 3u);
    for (int room = 0; room < 3; ++room) {
        const OrvoDropDownButton& entry = *list.buttons[room];
        EXPECT_EQ(entry.index, room);
        const std::string name = LanguageWizard::GetGameRoomName(room);
        // Just the returned pet's room gets the sprite before its name, and just the centred room
        // 0 gets the selected colour.
        EXPECT_EQ(entry.label->text(), room == 1 ? "<sprite=34> " + name : name) << room;
        EXPECT_EQ(entry.label->color, room == 0 ? list.SelectedTextColor : list.EnabledTextColor) << room;
    }
}

TEST_F(RoomSelectorScene, ForcingAPageWithoutAnEntryCentresThatPageAndAnIndexBeyondThePagesChangesNothing) {
    RoomSelectorUI& selector = Open();
    selector.ForcePage(LevelPage::PageLimit);
    EXPECT_EQ(LevelPage::CurrentLevelPage->CurrentPage(), LevelPage::PageLimit);
    // Page 2 is centred first because the last page is 3: if 9 were cut down to the last page, the
    // result would differ from 2.
    selector.ForcePage(2);
    selector.ForcePage(9);
    EXPECT_EQ(LevelPage::CurrentLevelPage->CurrentPage(), 2);
}

TEST_F(RoomSelectorScene, AFoundSecretGemBeyondTheBadgesIsOnlyAWarning) {
    RoomSelectorUI& selector = Open();
    // The size of the list is the first index past its end, so this gem has no badge to light.
    selector.NewSecretGemBFD(0, static_cast<int>(selector.gemCountFG.size()));
    for (const auto& gem : selector.gemCountFG) EXPECT_FALSE(Shown(gem));
    bool warned = false;
    for (const auto& line : h.log().Lines()) warned |= line.text.find("shows no secret gem") != std::string::npos;
    EXPECT_TRUE(warned);
    selector.TotalItemsBFD(0);
    EXPECT_TRUE(Shown(selector.itemsBadge)) << "announced even before the last item is in";
}

// The pet comes home with the room's last item: the reveal places it, and the selector opens on
// the room with its badge playing, staying open once the reveal gives the screen back.
TEST_F(RoomSelectorScene, TheRoomsLastItemOpensTheSelectorOnItsPageWithTheItemsBadgePlaying) {
    engine::SceneObject* window = PopUpManager::instance->roomUI.Get();
    const RoomSelectorUI& selector = *window->GetComponent<RoomSelectorUI>();
    Own(0, 99);
    // Ids 0 to 98 are owned and the pet carries 99, so the return brings the count to exactly 100.
    h.store().SetInt(CatTravelController::ItemKey(0), 99);
    SendPet(0, -10);
    ASSERT_TRUE(h.Tap("Doggo"));
    // At sixty frames a second, 900 frames are the fifteen seconds allowed; the loop stops early
    // once the window opens.
    for (int frame = 0; frame < 900 && !window->activeSelf(); ++frame) h.Step();

    ASSERT_TRUE(window->activeSelf()) << "the selector within fifteen seconds of the tap";
    EXPECT_TRUE(ItemManager::IsRoomFinished(0));
    EXPECT_EQ(LevelPage::CurrentLevelPage->CurrentPage(), 0);
    EXPECT_EQ(selector.ItemsCountLabel->text(), "100");
    ASSERT_TRUE(Shown(selector.itemsBadge));
    EXPECT_EQ(selector.itemsBadge->GetComponent<engine::Animator>()->CurrentStateName(), "BFD_BadgeTriggered");
    h.StepSeconds(5);
    EXPECT_TRUE(window->activeSelf());
    // Full alpha and working input show that the reveal has given the screen back, so the window
    // was still open after that and not just during it.
    EXPECT_EQ(PopUpManager::instance->mainCanvas->alpha, 1);
    EXPECT_TRUE(PopUpManager::instance->mainCanvas->interactable);
}

TEST_F(RoomSelectorScene, APageWithoutItsPictureShowsThePlaceholder) {
    RoomSelectorUI& selector = Open();
    // Each page object loses its picture, so the result does not depend on which of them comes to
    // show the last page.
    for (const auto& page : selector.pages) page->ComingSoonSprite = nullptr;  // a picture the template lost
    selector.ForcePage(LevelPage::PageLimit);
    EXPECT_EQ(LevelPage::CurrentLevelPage->LevelSplashRenderer->sprite, ItemManager::UnknownSprite());
    EXPECT_TRUE(h.log().ContainsPart("page 3 has no picture"));
}

TEST_F(RoomSelectorScene, OneGemShortOfARoomOpensTheStoreAndSpendsNothing) {
    // Room 1 costs 26 gems while room 0 is less than half full, so 25 is the closest amount that
    // must be refused.
    h.store().SetInt("gems", 25);
    RoomSelectorUI& selector = Open();
    selector.ForcePage(1);
    // SelectRoom takes no argument, so the page has to be in place before the call: ForcePage
    // centres it and mainPage is set to match.
    LevelPage::mainPage = 1;
    selector.SelectRoom();
    h.StepSeconds(0.5);
    EXPECT_EQ(h.store().GetInt("gems"), 25);
    EXPECT_EQ(h.store().GetInt("Room_1"), 0);
    EXPECT_TRUE(CanvasManager::instance->Store->activeSelf());
    EXPECT_FALSE(selector.object().activeSelf());
}

}  // namespace
