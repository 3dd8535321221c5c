/*
 * Checks the small components around the pop-up manager and the main canvas: menu buttons, the
 * safe box opener, the open counter, close buttons and window exits, and last the fade of the main
 * canvas. The fixture builds one manager and one canvas and steps a frame so that both have
 * started before a helper is added. The helpers are given no reference to either, so they find the
 * fixture's objects themselves, and the tests read the result from the windows' active state and
 * the back catcher.
 */
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "core/popups/CloseBackBTN.h"
#include "core/popups/CountPopUpsOpen.h"
#include "core/popups/PopUpManager.h"
#include "core/popups/WindowExit.h"
#include "core/widgets/AnimatedButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/NonDrawingGraphic.h"
#include "shell/CanvasManager.h"
#include "shell/MainMenu.h"
#include "shell/OpenCanvas.h"

namespace shell_test {
namespace {

// A pop-up manager with one listed window and a main canvas with its four main windows.
class ShellHelpers : public ShellTest {
protected:
    ShellHelpers() {
        engine::SceneObject* root = Create("PopUps");
        back = root->AddComponent<engine::NonDrawingGraphic>();
        manager = root->AddComponent<PopUpManager>();
        window = Create("Window", nullptr, false);
        manager->popUps = {window->ref()};
        canvas = Create("MainCanvas")->AddComponent<CanvasManager>();
        for (const char* name : {"Store", "ItemsLog", "RoomSelector", "SafeWindow"}) {
            windows.push_back(Create(name, nullptr, false));
        }
        canvas->Store = windows[0]->ref();
        canvas->ItemsLog = windows[1]->ref();
        canvas->RoomSelector = windows[2]->ref();
        canvas->SafeWindow = windows[3]->ref();
        h.Step(1);
    }

    PopUpManager* manager = nullptr;
    engine::NonDrawingGraphic* back = nullptr;
    engine::SceneObject* window = nullptr;
    CanvasManager* canvas = nullptr;
    std::vector<engine::SceneObject*> windows;
};

TEST_F(ShellHelpers, TheMainMenuOpensItsWindowByNumber) {
    auto* menu = Create("Menu")->AddComponent<MainMenu>();
    // Each pair is a button number and an index into windows: button 1 opens ItemsLog at 1, button
    // 2 opens Store at 0, and button 3 opens RoomSelector at 2. The numbers do not follow the
    // window order.
    const std::vector<std::pair<int, int>> cases{{1, 1}, {2, 0}, {3, 2}};
    for (const auto& [button, opened] : cases) {
        for (auto* w : windows) w->SetActive(false);
        menu->TriggerMenu(button);
        for (int i = 0; i < static_cast<int>(windows.size()); ++i) {
            EXPECT_EQ(windows[static_cast<std::size_t>(i)]->activeSelf(), i == opened) << "button " << button;
        }
    }
    // Cleared again because the last case left RoomSelector open, which would hide whether the
    // unknown number 9 opens something.
    for (auto* w : windows) w->SetActive(false);
    menu->TriggerMenu(9);
    for (auto* w : windows) EXPECT_FALSE(w->activeSelf());
}

TEST_F(ShellHelpers, TheSafeBoxOpensAsAPopUp) {
    Create("Safe")->AddComponent<OpenCanvas>()->OpenSafeBox();
    EXPECT_TRUE(windows[3]->activeSelf());
}

TEST_F(ShellHelpers, APopUpOpenedWithoutTheManagerStillRaisesTheCatcher) {
    // The counter reacts to the window's own activation and deactivation, so the catcher follows
    // at once, with no manager call and no frame in between.
    window->AddComponent<CountPopUpsOpen>();
    window->SetActive(true);
    EXPECT_TRUE(back->raycastTarget);
    window->SetActive(false);
    EXPECT_FALSE(back->raycastTarget);
}

TEST_F(ShellHelpers, ACloseButtonRunsTheBackAction) {
    for (bool animated : {true, false}) {
        // The button is a child of the inactive window, so its start cannot run until OpenPopUp
        // activates the window. That is also why the button component may be added after
        // CloseBackBTN.
        engine::SceneObject* button = Create(animated ? "Animated" : "Plain", window);
        button->AddComponent<CloseBackBTN>();
        AnimatedButton* fancy = animated ? button->AddComponent<AnimatedButton>() : nullptr;
        engine::Button* plain = animated ? nullptr : button->AddComponent<engine::Button>();
        manager->OpenPopUp(window);
        h.Step(1);  // the close button listens from its start
        if (fancy) fancy->onClick();
        if (plain) plain->onClick();
        h.StepSeconds(0.3);
        EXPECT_FALSE(window->activeSelf()) << (animated ? "animated button" : "plain button");
    }
}

TEST_F(ShellHelpers, AWindowExitTellsItsListenersThenCloses) {
    auto* exit = Create("Exit")->AddComponent<WindowExit>();
    exit->WindowToClose = window->ref();
    window->SetActive(true);
    bool shownWhenTold = false;
    engine::Connection c = exit->OnClose.Connect([&] { shownWhenTold = window->activeSelf(); });
    exit->CallClose();
    EXPECT_TRUE(shownWhenTold);
    // Read without stepping a frame: this close hides the window directly instead of shrinking it.
    EXPECT_FALSE(window->activeSelf());
}

TEST_F(ShellHelpers, TheMainCanvasFadesOverItsDelayAndEndsAFrameAfterTheLastAlpha) {
    auto* group = Create("Canvas")->AddComponent<engine::CanvasGroup>();
    manager->mainCanvas = engine::RefTo(group);
    engine::SequenceHandle fade = manager->StartSequence(manager->TransitionMainCanvasInvisible(true, 0.25f));
    EXPECT_EQ(group->alpha, 1);
    // 0.1 s falls inside the 0.25 s fade, so the alpha is strictly between 1 and 0. The next 0.2 s
    // bring the total to 0.3 s, which covers the rest of the fade and the one extra frame the
    // sequence needs to end.
    h.StepSeconds(0.1);
    EXPECT_GT(group->alpha, 0.f);
    EXPECT_LT(group->alpha, 1.f);
    h.StepSeconds(0.2);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FALSE(fade.running());
    manager->StartSequence(manager->TransitionMainCanvasInvisible(false, 0));
    EXPECT_EQ(group->alpha, 1) << "no delay: at once";
}

}  // namespace
}  // namespace shell_test
