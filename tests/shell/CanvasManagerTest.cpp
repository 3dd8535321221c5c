/*
 * Exercises the main canvas: showing and hiding the HUD, alert badges, the tutorial hand, and room
 * changes. The first fixture builds a bare canvas whose calls take effect at once, so those tests
 * mostly act and check directly. The second adds a transition and a pop-up manager; there a
 * request first covers the screen, then closes pop-ups, loads the room and calls back, then
 * uncovers, and the tests step time to look at the stages. Tutorial flags and alert keys kept
 * between calls decide what the canvas shows.
 */
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "core/popups/GenericConfirmation.h"
#include "core/popups/PopUpManager.h"
#include "core/save/TutorialFlags.h"
#include "engine/store/PrefStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/NonDrawingGraphic.h"
#include "engine/ui/RawImage.h"
#include "rooms/LoadedRoom.h"
#include "rooms/RoomController.h"
#include "rooms/RoomObject.h"
#include "rooms/camera/TransitionManager.h"
#include "shell/CanvasManager.h"

namespace shell_test {
namespace {

class MainCanvas : public ShellTest {
protected:
    MainCanvas() {
        engine::SceneObject* root = Create("MainCanvas");
        upper = Create("UpperGroup", root)->AddComponent<engine::CanvasGroup>();
        currency = Create("CurrencyGroup", root)->AddComponent<engine::CanvasGroup>();
        notifications = Create("NotificationsArea", root);
        canvas = root->AddComponent<CanvasManager>();
        canvas->UpperGroup = engine::RefTo(upper);
        canvas->CurrencyGroup = engine::RefTo(currency);
        canvas->NotificationsArea = notifications->ref();
        // The position in albumAlerts is the alert number: 0 is the rooms badge, 1 and 2 the album
        // badges. They start inactive, so a badge seen active was turned on during the test.
        for (const char* name : {"RoomsBadge", "AlbumBadge1", "AlbumBadge2"}) {
            canvas->albumAlerts.push_back(Create(name, root, false)->ref());
        }
        alertRoom = Create("AlertRoom", root, false);
        alertAlbum = Create("AlertAlbum", root, false);
        canvas->alertRoom = alertRoom->ref();
        canvas->alertAlbum = alertAlbum->ref();
    }

    void FinishTutorials() {
        TutorialFlags::FinishTutorial();
        TutorialFlags::FinishSecondTutorial();
        TutorialFlags::FinishThirdTutorial();
    }

    CanvasManager* canvas = nullptr;
    engine::CanvasGroup* upper = nullptr;
    engine::CanvasGroup* currency = nullptr;
    engine::SceneObject* notifications = nullptr;
    engine::SceneObject* alertRoom = nullptr;
    engine::SceneObject* alertAlbum = nullptr;
};

TEST_F(MainCanvas, ANewPlayerStartsWithoutTheHudAndTheHudComesBackWhole) {
    // No tutorial is finished, so both groups are hidden after the first frame. The currency group
    // also stops blocking raycasts, or it would catch taps while invisible.
    h.Step(1);
    EXPECT_EQ(upper->alpha, 0);
    EXPECT_EQ(currency->alpha, 0);
    EXPECT_FALSE(currency->blocksRaycasts);
    EXPECT_FALSE(notifications->activeSelf());
    canvas->EnableUpperGroup();
    EXPECT_EQ(upper->alpha, 1);
    EXPECT_EQ(currency->alpha, 1);
    EXPECT_TRUE(upper->interactable && upper->blocksRaycasts && currency->interactable && currency->blocksRaycasts);
    EXPECT_TRUE(notifications->activeSelf());
    canvas->DisableUpperGroup(false);
    EXPECT_EQ(upper->alpha, 0);
    EXPECT_EQ(currency->alpha, 1) << "the counters stay";
}

TEST_F(MainCanvas, APlayerWithEveryTutorialDoneKeepsTheHud) {
    // All three flags are set before the first frame is stepped, because the HUD is hidden by then
    // for a player who lacks them.
    FinishTutorials();
    h.Step(1);
    EXPECT_EQ(upper->alpha, 1);
    EXPECT_TRUE(notifications->activeSelf());
}

TEST_F(MainCanvas, AlertBadgesFollowTheirKeys) {
    canvas->ActivateAlert(1);
    canvas->ActivateAlert(2);
    EXPECT_EQ(h.store().GetInt("Alert_2"), 1);
    EXPECT_TRUE(alertAlbum->activeSelf());
    // Alerts 1 and 2 share the album mark, so clearing one keeps it lit until the other is cleared
    // too; alert 0 has the room mark to itself.
    canvas->DeactivateAlert(2);
    EXPECT_EQ(h.store().GetInt("Alert_2"), 0);
    EXPECT_FALSE(canvas->albumAlerts[2]->activeSelf());
    EXPECT_TRUE(alertAlbum->activeSelf()) << "alert 1 is still pending";
    canvas->DeactivateAlert(1);
    EXPECT_FALSE(alertAlbum->activeSelf());
    canvas->ActivateAlert(0);
    EXPECT_TRUE(alertRoom->activeSelf());
    canvas->DeactivateAlert(0);
    EXPECT_FALSE(alertRoom->activeSelf());
}

TEST_F(MainCanvas, DeactivatingAnAlertThatIsNotPendingChangesNothing) {
    // The badge and the mark are lit by hand with no Alert_1 key behind them. They stay lit
    // because the stored key, not the look of the badge, says whether an alert is pending.
    canvas->albumAlerts[1]->SetActive(true);
    alertAlbum->SetActive(true);
    canvas->DeactivateAlert(1);
    EXPECT_TRUE(canvas->albumAlerts[1]->activeSelf());
    EXPECT_TRUE(alertAlbum->activeSelf());
    EXPECT_FALSE(h.store().HasKey("Alert_1"));
}

TEST_F(MainCanvas, AnAlertWithoutABadgeIsWarnedAboutAndDoesNothing) {
    for (int value : {-1, 3}) {
        canvas->ActivateAlert(value);
        canvas->DeactivateAlert(value);
        EXPECT_FALSE(h.store().HasKey("Alert_" + std::to_string(value)));
    }
    EXPECT_TRUE(h.log().Contains("CanvasManager.ActivateAlert: there is no alert 3 (3 badges)"));
    EXPECT_TRUE(h.log().Contains("CanvasManager.DeactivateAlert: there is no alert -1 (3 badges)"));
    EXPECT_FALSE(alertRoom->activeSelf());
    EXPECT_FALSE(alertAlbum->activeSelf());
}

TEST_F(MainCanvas, TheHandsGoWhereTheTutorialPointsAndAway) {
    engine::SceneObject* hand = Create("Hand", nullptr, false);
    canvas->Hand = hand->ref();
    canvas->EnableHand({120, -40, 0}, 45);
    EXPECT_TRUE(hand->activeSelf());
    EXPECT_FLOAT_EQ(hand->transform().position().x, 120);
    EXPECT_FLOAT_EQ(hand->transform().position().y, -40);
    EXPECT_FLOAT_EQ(hand->transform().rotation(), 45);
    canvas->DisableHand();
    EXPECT_FALSE(hand->activeSelf());
}

// A room change behind a real transition, with the pop-up manager closing what is open.
class RoomChange : public MainCanvas {
protected:
    RoomChange() {
        engine::SceneObject* overlay = Create("Transition", nullptr, false);
        overlay->AddComponent<engine::RawImage>();
        transition = overlay->AddComponent<TransitionManager>();
        blocker = Create("TransitionBlocker", nullptr, false);
        transition->TapBlocker = blocker->ref();
        canvas->Transition = engine::RefTo(transition);

        engine::SceneObject* popUps = Create("PopUps");
        popUps->AddComponent<engine::NonDrawingGraphic>();
        manager = popUps->AddComponent<PopUpManager>();
        window = Create("Store", nullptr, false);
        manager->popUps = {window->ref()};
        engine::SceneObject* dialog = Create("Confirmation");
        confirmation = dialog->AddComponent<GenericConfirmation>();
        confirmation->confirmation = Create("Dialog", dialog, false)->ref();
        manager->confirmationPopUp = engine::RefTo(confirmation);
        loaded = RoomController::OnRoomLoaded.Connect([this](RoomObject& room) { rooms.push_back(room.UniqueId); });
        h.Step(1);
    }

    // Long enough for a cover, the load and the uncover.
    void StepThroughChange() { h.StepSeconds(2.5); }
    std::function<void()> Note(std::string what) {
        // The room is read when the callback runs, not when it is made, so "half@0" proves that
        // room 0 was already loaded at that moment. The text is captured by value because the
        // callback outlives this call.
        return [this, what] { calls.push_back(what + "@" + std::to_string(LoadedRoom::ID())); };
    }

    TransitionManager* transition = nullptr;
    engine::SceneObject* blocker = nullptr;
    PopUpManager* manager = nullptr;
    engine::SceneObject* window = nullptr;
    GenericConfirmation* confirmation = nullptr;
    engine::Connection loaded;
    std::vector<int> rooms;
    std::vector<std::string> calls;
};

TEST_F(RoomChange, ANegativeRoomLoadsRoomZeroIsReportedAndStillCallsBack) {
    // Room -1 is replaced by 0 rather than refused, so the caller still gets its callback; the
    // analytics event is the trace of the bad number.
    canvas->CallCanvasLoadRoom(-1, Note("half"));
    StepThroughChange();
    EXPECT_EQ(rooms, std::vector<int>{0});
    EXPECT_EQ(calls, std::vector<std::string>{"half@0"});
    ASSERT_EQ(h.analytics().size(), 1u);
    EXPECT_EQ(h.analytics()[0].name, "Loading_Negative_Room");
    EXPECT_FALSE(canvas->changingRoom());
    EXPECT_FALSE(blocker->activeSelf());
}

TEST_F(RoomChange, PopUpsCloseAndTheConfirmationIsDeclinedOnlyOnceTheScreenIsCovered) {
    bool declined = false;
    manager->OpenPopUp(window);
    confirmation->Ask("Ring the bell?", {}, [&] { declined = true; });
    canvas->CallCanvasLoadRoom(1, [&] {
        calls.push_back(blocker->activeSelf() ? "covered" : "uncovered");
    });
    // Half a second is still inside the cover, so the window must be open and the question
    // unanswered; closing earlier would let the player see it happen.
    h.StepSeconds(0.5);
    EXPECT_TRUE(window->activeSelf()) << "not before the screen is covered";
    EXPECT_FALSE(declined);
    StepThroughChange();
    EXPECT_FALSE(window->activeSelf());
    EXPECT_TRUE(declined);
    EXPECT_EQ(calls, std::vector<std::string>{"covered"}) << "the half-way call comes before the uncover";
    EXPECT_EQ(LoadedRoom::ID(), 1);
}

TEST_F(RoomChange, AllTutorialsDoneEveryChangeShowsTheHud) {
    // Hiding the HUD first gives the test its force: the alpha of 1 at the end then has to come
    // from the room change.
    canvas->DisableUpperGroup(true);
    FinishTutorials();
    canvas->CallCanvasLoadRoom(0, {});
    StepThroughChange();
    EXPECT_EQ(upper->alpha, 1);
}

TEST_F(RoomChange, ARequestWhileTheScreenCoversRetargetsTheChange) {
    canvas->CallCanvasLoadRoom(1, Note("first"));
    // At 0.3 seconds the cover is still running and room 1 has not been loaded. The second request
    // replaces the target but keeps the first callback, so both run in order after the single load
    // of room 2.
    h.StepSeconds(0.3);
    canvas->CallCanvasLoadRoom(2, Note("second"));
    StepThroughChange();
    EXPECT_EQ(rooms, std::vector<int>{2}) << "one load, of the last room asked for";
    EXPECT_EQ(calls, (std::vector<std::string>{"first@2", "second@2"}));
    EXPECT_TRUE(h.log().Contains("Room 2 asked for while the screen covers; it loads instead"));
}

TEST_F(RoomChange, ARequestWhileTheScreenUncoversFollowsOnceItIsClear) {
    // The second request comes from inside the half-way callback, after room 1 has loaded. It is
    // too late to retarget, so it waits and runs as a change of its own, which is why time is
    // stepped twice.
    canvas->CallCanvasLoadRoom(1, [&] {
        calls.push_back("first@1");
        canvas->CallCanvasLoadRoom(2, Note("second"));
    });
    StepThroughChange();
    StepThroughChange();
    EXPECT_EQ(rooms, (std::vector<int>{1, 2}));
    EXPECT_EQ(calls, (std::vector<std::string>{"first@1", "second@2"}));
    EXPECT_FALSE(canvas->changingRoom());
}

TEST_F(RoomChange, WithoutATransitionTheRoomChangesAtOnce) {
    canvas->Transition.Reset();
    canvas->CallCanvasLoadRoom(1, Note("half"));
    // No frame is stepped: without a cover to wait for, the load and the callback finish inside
    // the call.
    EXPECT_EQ(calls, std::vector<std::string>{"half@1"});
    EXPECT_FALSE(canvas->changingRoom());
    EXPECT_TRUE(h.log().Contains("CanvasManager: no transition is set; the room changes uncovered"));
}

}  // namespace
}  // namespace shell_test
