/*
 * Exercises the pop-up manager through the back key, its direct close calls and the confirmation
 * dialog, with bare scene objects as windows. A test opens windows by index, presses escape or
 * calls a close, then checks first what changes at once and, after WaitForShrink, what changes
 * when the shrink is over. List order matters: a later position counts as higher, and the album is
 * looked for at position 1. The confirmation is not in that list; the manager reaches it through
 * its own reference and declines it before closing windows.
 */
#include <vector>

#include "ShellFixture.h"
#include "core/localisation/LanguageWizard.h"
#include "core/popups/GenericConfirmation.h"
#include "core/popups/PopUpManager.h"
#include "core/save/DateEvents.h"
#include "core/settings/MenuToggler.h"
#include "core/widgets/ScaleTweener.h"
#include "engine/store/DeviceClock.h"
#include "engine/store/TimeSpan.h"
#include "engine/ui/NonDrawingGraphic.h"
#include "minigames/MinigameManager.h"
#include "services/notifications/NotificationController.h"
#include "services/promotion/RateMe.h"

namespace shell_test {
namespace {

// A manager over four listed pop-ups (the album at position 1), both tap-catchers, the quit
// dialog as the last listed pop-up, and a confirmation dialog.
class PopUpStack : public ShellTest {
protected:
    PopUpStack() {
        engine::SceneObject* root = Create("PopUps");
        back = root->AddComponent<engine::NonDrawingGraphic>();
        top = Create("TopBlocker")->AddComponent<engine::NonDrawingGraphic>();
        // The order gives the indices used by Open and OpenPopUp: 0 Items, 1 Album, 2 Store, 3
        // AlbumPage, 4 Quit. The windows start inactive, so the manager starts with nothing open.
        for (const char* name : {"Items", "Album", "Store", "AlbumPage", "Quit"}) {
            windows.push_back(Create(name, nullptr, false));
        }
        engine::SceneObject* dialog = Create("Confirmation");
        confirmation = dialog->AddComponent<GenericConfirmation>();
        confirmation->confirmation = Create("Dialog", dialog, false)->ref();
        manager = root->AddComponent<PopUpManager>();
        for (engine::SceneObject* w : windows) manager->popUps.push_back(w->ref());
        // AlbumPage is in both lists: popUps makes it closable by the back key, and this one makes
        // its closing lead back to the album.
        manager->popUpsBackToAlbum = {windows[3]->ref()};
        manager->exitPopUp = windows[4]->ref();
        manager->topBlockRaycaster = engine::RefTo(top);
        manager->confirmationPopUp = engine::RefTo(confirmation);
        h.Step(1);  // the manager's start takes the back catcher from its own object
    }

    bool Open(int i) const { return windows[static_cast<std::size_t>(i)]->activeSelf(); }
    void OpenPopUp(int i) { manager->OpenPopUp(windows[static_cast<std::size_t>(i)]); }
    // The extra 0.05 s carries the clock past the wait, so a check does not fall on the frame in
    // which the close is only just due.
    void WaitForShrink() { h.StepSeconds(PopUpManager::kCloseWait + 0.05); }

    PopUpManager* manager = nullptr;
    GenericConfirmation* confirmation = nullptr;
    engine::NonDrawingGraphic* back = nullptr;
    engine::NonDrawingGraphic* top = nullptr;
    std::vector<engine::SceneObject*> windows;
};

TEST_F(PopUpStack, StartsWithBothCatchersOffAndTheBackCatcherFollowsTheOpenCount) {
    EXPECT_FALSE(back->raycastTarget);
    EXPECT_FALSE(top->raycastTarget);
    OpenPopUp(0);
    EXPECT_TRUE(back->raycastTarget);
    // Deactivating the window directly goes round the manager, so the open count has to be
    // refreshed by hand before the catcher can drop.
    windows[0]->SetActive(false);
    manager->CountPopUpsOpen();
    EXPECT_FALSE(back->raycastTarget);
}

TEST_F(PopUpStack, WithNothingOpenTheBackKeyOffersToQuitAndTheNextPressClosesTheDialog) {
    PressEscape();
    EXPECT_TRUE(Open(4));
    PressEscape();
    // Opening is finished within the frame that PressEscape steps, but closing lasts as long as
    // the shrink, so only the second press needs this wait.
    WaitForShrink();
    EXPECT_FALSE(Open(4));
    EXPECT_FALSE(back->raycastTarget);
}

TEST_F(PopUpStack, TheBackKeyShrinksOnlyTheHighestOpenPopUpAndBlocksInputMeanwhile) {
    OpenPopUp(0);
    OpenPopUp(2);
    PressEscape();
    EXPECT_TRUE(Open(2)) << "it shrinks first";
    EXPECT_TRUE(manager->closing);
    EXPECT_TRUE(top->raycastTarget);
    WaitForShrink();
    EXPECT_FALSE(Open(2));
    EXPECT_TRUE(Open(0));
    EXPECT_FALSE(manager->closing);
    EXPECT_FALSE(top->raycastTarget);
    EXPECT_TRUE(back->raycastTarget) << "one pop-up is still open";
}

TEST_F(PopUpStack, CloseAllShrinksTheHighestAndDropsTheRestAfterDecliningTheConfirmation) {
    std::vector<std::string> order;
    OpenPopUp(0);
    OpenPopUp(1);
    OpenPopUp(2);
    // Store stays active while it shrinks, so the recorded text tells only that the no came before
    // Store was hidden.
    confirmation->Ask("Sure?", [] {}, [&] { order.push_back(Open(2) ? "declined, store open" : "declined late"); });
    // Items is both a listed pop-up and the comparison window here, so the test shows that the
    // exemption wins over being in the list. The -1 below matches no position, so CloseAll spares
    // nothing else.
    manager->cloudSaveCompare = windows[0]->ref();
    manager->CloseAll(-1);
    EXPECT_EQ(order, std::vector<std::string>{"declined, store open"});
    EXPECT_FALSE(confirmation->confirmation->activeSelf());
    EXPECT_TRUE(Open(2)) << "the highest shrinks";
    EXPECT_FALSE(Open(1)) << "the others go in the same frame";
    EXPECT_TRUE(Open(0)) << "the cloud-save comparison is never closed";
    WaitForShrink();
    EXPECT_FALSE(Open(2));
}

TEST_F(PopUpStack, TheBackKeyAnswersAnOpenQuestionNoBeforeAnythingElse) {
    // The count runs on through both halves: 1 after the question over the store and 2 after the
    // one over nothing, so neither press declines twice.
    int declined = 0;
    // Over the store: the first press answers, the second closes the store.
    OpenPopUp(2);
    confirmation->Ask("Sure?", [] {}, [&] { ++declined; });
    PressEscape();
    EXPECT_EQ(declined, 1);
    EXPECT_FALSE(confirmation->IsOpen());
    EXPECT_TRUE(Open(2));
    EXPECT_FALSE(manager->closing) << "nothing else shrinks on that press";
    PressEscape();
    WaitForShrink();
    EXPECT_FALSE(Open(2));
    // Over nothing: the press answers and does not offer to quit, so two dialogs never stand at once.
    confirmation->Ask("Sure?", [] {}, [&] { ++declined; });
    PressEscape();
    EXPECT_EQ(declined, 2);
    EXPECT_FALSE(confirmation->IsOpen());
    EXPECT_FALSE(Open(4));
    PressEscape();
    EXPECT_TRUE(Open(4)) << "the next press offers to quit";
}

TEST_F(PopUpStack, AQuestionIsAnsweredNoWhenTheQuitDialogComesOrItsWindowGoes) {
    int declined = 0;
    confirmation->Ask("Sure?", [] {}, [&] { ++declined; });
    manager->ShowQuitGameAlert();
    EXPECT_EQ(declined, 1);
    EXPECT_FALSE(confirmation->IsOpen()) << "no question under the quit dialog";
    EXPECT_TRUE(Open(4));
    // The quit dialog has to be gone before the second half, which starts again with only Store
    // open.
    PressEscape();
    WaitForShrink();

    OpenPopUp(2);
    confirmation->Ask("Sure?", [] {}, [&] { ++declined; });
    OpenPopUp(0);
    EXPECT_TRUE(confirmation->IsOpen()) << "a window that is no dialog opens under the question";
    // No frame is stepped before the checks, so the question is declined inside CloseGO itself and
    // not when Store has finished shrinking.
    manager->CloseGO(windows[2]);
    EXPECT_EQ(declined, 2);
    EXPECT_FALSE(confirmation->IsOpen()) << "no question over a window that closed";
}

TEST_F(PopUpStack, ANoThatOpensTheQuitDialogIsAnsweredOnce) {
    int declined = 0;
    // A no runs its callback before the box is hidden, so the question still counts as open when
    // ShowQuitGameAlert is called from in here. That call declines open questions too, and without
    // a guard it would run this callback again; the count of 1 shows that it does not.
    confirmation->Ask("Sure?", [] {}, [&] {
        ++declined;
        manager->ShowQuitGameAlert();
    });
    PressEscape();
    EXPECT_EQ(declined, 1);
    EXPECT_TRUE(Open(4));
    EXPECT_FALSE(confirmation->IsOpen());
}

TEST_F(PopUpStack, CloseAllSparesThePositionItIsGiven) {
    OpenPopUp(1);
    OpenPopUp(2);
    // The argument is a position in popUps: 1 keeps Album open, while Store at 2 is closed with a
    // shrink.
    manager->CloseAll(1);
    WaitForShrink();
    EXPECT_TRUE(Open(1));
    EXPECT_FALSE(Open(2));
}

TEST_F(PopUpStack, ClosingAnAlbumPageOpensTheAlbumAtOnce) {
    OpenPopUp(3);
    PressEscape();
    // Checked before the wait, while AlbumPage is still shrinking, so for a moment both windows
    // are active.
    EXPECT_TRUE(Open(1));
    WaitForShrink();
    EXPECT_FALSE(Open(3));
    EXPECT_TRUE(Open(1));
}

TEST_F(PopUpStack, WithoutAnAlbumAtPositionOneAnAlbumPageJustCloses) {
    // AlbumPage now sits at position 0 and position 1 does not exist. It is still in
    // popUpsBackToAlbum, so its close takes the way back to the album and has to finish without a
    // target.
    manager->popUps = {windows[3]->ref()};
    OpenPopUp(3);
    engine::LogCapture log;
    PressEscape();
    WaitForShrink();
    EXPECT_FALSE(Open(3));
    EXPECT_TRUE(log.Contains("PopUpManager.Back: there is no album at position 1 of the pop-ups to go back to"));
}

TEST_F(PopUpStack, TheShareMenuGoesFirstAndAlone) {
    engine::SceneObject* share = Create("Share");
    auto* toggler = Create("ShareButton")->AddComponent<MenuToggler>();
    // The menu object is given to the toggler and to the manager alike, and Create leaves it
    // active, so it counts as open from the start.
    toggler->ChildMenu = share->ref();
    manager->shareTypes = share->ref();
    manager->shareToggle = engine::RefTo(toggler);
    OpenPopUp(2);
    PressEscape();
    // There is no wait before this check, so the share menu is hidden within the frame of the
    // press, without a shrink.
    EXPECT_FALSE(share->activeSelf());
    EXPECT_TRUE(Open(2));
    PressEscape();
    WaitForShrink();
    EXPECT_FALSE(Open(2));
}

TEST_F(PopUpStack, OnePressHidesTheMoodExplanationAndPutsTheRatingOff) {
    engine::SceneObject* mood = Create("Mood");
    auto* toggler = Create("MoodButton")->AddComponent<MenuToggler>();
    toggler->ChildMenu = mood->ref();
    engine::SceneObject* rate = Create("RateMe", nullptr, false);
    rate->AddComponent<RateMe>();
    manager->moodExplanation = mood->ref();
    manager->moodToggle = engine::RefTo(toggler);
    manager->rateMe = rate->ref();
    manager->OpenRateMe();
    PressEscape();
    EXPECT_FALSE(mood->activeSelf());
    EXPECT_FALSE(rate->activeSelf());
    // Putting the rating off stores a next moment two days ahead. The comparison is exact, so the
    // device clock must read the same here as when the press was handled.
    EXPECT_EQ(DateEvents::GetDate(RateMe::NextRateMomentKey), engine::DeviceTime().Now() + engine::TimeSpan::FromDays(2));
    EXPECT_FALSE(Open(4)) << "something was open: no quit dialog";
}

TEST_F(PopUpStack, AMinigameTutorialClosesBeforeAnyPopUp) {
    engine::SceneObject* panel = Create("BoothTutorial");
    auto* host = Create("Carnival")->AddComponent<MinigameManager>();
    // The same panel is listed with the minigame host and with the manager, and the manager also
    // gets the host's object.
    host->tutorialPanels = {panel->ref()};
    manager->minigameTutorials = {panel->ref()};
    manager->minigameManager = host->object().ref();
    OpenPopUp(2);
    PressEscape();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(Open(2));
}

TEST_F(PopUpStack, AWindowTheBackKeyMustNotCloseStaysAndKeepsTheQuitDialogAway) {
    engine::SceneObject* reveal = Create("Reveal");
    manager->dontCloseGamePopUps = {reveal->ref()};
    // The reveal counts as open although it may not be closed, so both presses end without effect
    // and neither reaches the offer to quit.
    PressEscape();
    PressEscape();
    EXPECT_TRUE(reveal->activeSelf());
    EXPECT_FALSE(Open(4));
}

TEST_F(PopUpStack, AMenuMadeFromATemplateIsAllTheBackKeyDestroys) {
    manager->CreateResourcesMenu("Comic");
    ASSERT_TRUE(manager->isntantiatedGO);
    engine::SceneObject* comic = manager->isntantiatedGO.Get();
    EXPECT_EQ(comic->name(), "Comic");
    EXPECT_TRUE(comic->activeInHierarchy());
    OpenPopUp(2);
    PressEscape();
    // The extra frame lets the destruction take full effect before the reference and the scene are
    // looked at.
    h.Step(1);
    EXPECT_FALSE(manager->isntantiatedGO);
    EXPECT_TRUE(Open(2)) << "the press did nothing else";
    EXPECT_EQ(h.world().scenes().ActiveScene()->Find("Comic"), nullptr);
}

TEST_F(PopUpStack, AMissingMenuTemplateOpensNothing) {
    manager->CreateResourcesMenu("NoSuchMenu");
    EXPECT_FALSE(manager->isntantiatedGO);
    // The menu name is looked up below Prefabs/UI, and a failed lookup leaves the reference empty
    // and logs the path that was tried.
    EXPECT_TRUE(h.log().ContainsPart("\"Prefabs/UI/NoSuchMenu\""));
}

TEST_F(PopUpStack, ACloseCutShortLetsGoOfTheBlockerAndTheClosingState) {
    OpenPopUp(2);
    manager->CloseGO(windows[2]);
    ASSERT_TRUE(top->raycastTarget);
    manager->object().SetActive(false);  // stops the shrink
    // No frame is stepped after the deactivation, so both the flag and the blocker are released
    // while the manager is being switched off. Nothing else would release them, since the stopped
    // shrink never reaches its end.
    EXPECT_FALSE(manager->closing);
    EXPECT_FALSE(top->raycastTarget);
    manager->object().SetActive(true);
    OpenPopUp(1);
    manager->CloseGO(windows[1]);
    EXPECT_TRUE(Open(1)) << "the next close shrinks again instead of vanishing";
    WaitForShrink();
    EXPECT_FALSE(Open(1));
}

TEST_F(PopUpStack, AClosedWindowPulsesAgainWhenItReopens) {
    auto* tweener = windows[2]->AddComponent<ScaleTweener>();
    tweener->RunOnEnable = true;
    // The values are offsets from the resting scale: this curve starts at -0.5, so the window
    // opens at about half size, and ends at 0, which is scale 1 after 0.2 s. The close curve goes
    // the other way, down to -0.9 at 0.18 s, and leaves the window small when it is hidden.
    tweener->tweener.mCurve = engine::Curve({{0, -0.5f}, {0.2f, 0}});
    tweener->closeTween.mCurve = engine::Curve({{0, 0}, {0.18f, -0.9f}});
    windows[2]->SetActive(true);
    tweener->CloseTween();  // its first curve is a close
    h.Step(2);
    EXPECT_LT(windows[2]->transform().localScale().x, 1.f);
    manager->CloseGO(windows[2]);
    WaitForShrink();
    ASSERT_FALSE(Open(2));
    OpenPopUp(2);
    h.Step(2);
    EXPECT_LT(windows[2]->transform().localScale().x, 1.f) << "the open pulse plays";
    // Half a second is well past the 0.2 s of the open curve, so the scale must have settled at 1
    // and not kept what the close left behind.
    h.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(windows[2]->transform().localScale().x, 1.f);
}

TEST_F(PopUpStack, QuitAppQuitsOnlyOnTheCurrentLanguagesYes) {
    h.Create("Notifications")->AddComponent<NotificationController>();
    LanguageWizard::SetLanguage(DeviceLanguage::Spanish);
    // The answer is compared as text with the current language's yes. With Spanish set, the
    // English word is therefore no consent, and only the text looked up under General_Yes quits.
    manager->QuitApp("Yes");
    EXPECT_FALSE(h.world().quitRequested());
    manager->QuitApp(LanguageWizard::GetGameText("General_Yes"));
    EXPECT_TRUE(h.world().quitRequested());
    EXPECT_NE(DateEvents::GetDate("LastTimeOnApp"), engine::DateTime::MinValue()) << "the notifications were handed over";
}

// Takes the plain base fixture because PopUpStack wires a top blocker in its constructor, and this
// case needs a manager without one.
class PopUpStartTest : public ShellTest {};

TEST_F(PopUpStartTest, WithoutATopBlockerPopUpsStillCloseWithAnError) {
    auto* manager = Create("PopUps")->AddComponent<PopUpManager>();
    engine::SceneObject* window = Create("Window", nullptr, false);
    manager->popUps = {window->ref()};
    // The manager's start runs in this frame and reports the absent blocker; the close further
    // down then has to work with that reference empty.
    h.Step(1);
    EXPECT_TRUE(h.log().Contains("You need a top raycaster"));
    manager->OpenPopUp(window);
    manager->CloseGO(window);
    h.StepSeconds(0.3);
    EXPECT_FALSE(window->activeSelf());
}

}  // namespace
}  // namespace shell_test
