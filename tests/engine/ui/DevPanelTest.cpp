/*
 * Checks the developer panel, drawn with Dear ImGui over the game: the key that shows it, its hold
 * on pointer presses and its built-in objects window. The fixture hooks a window of fixed place
 * and size into the panel's windows signal, so the tests know which pixels it covers.
 */
#include <gtest/gtest.h>

#include <imgui.h>

#include "engine/ui/DevPanel.h"
#include "engine/ui/NonDrawingGraphic.h"
#include "engine/ui/PointerHandlers.h"
#include "UiFrame.h"

namespace {

class Clicks : public engine::Component, public engine::IPointerClickHandler {
public:
    int count = 0;
    void OnPointerClick(engine::PointerEventData&) override { ++count; }
};

class DeveloperPanel : public test::UiFrame {
protected:
    void SetUp() override {
        UiFrame::SetUp();
        drawn = presentation->devPanel().windows.Connect([this] {
            // ImGui counts y downwards from the top. In the tests' upward coordinates this window
            // covers x 0 to 300 and y 760 to 960.
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(300, 200));
            ImGui::Begin("Cheats");
            // The button call comes first in the expression: after the || it would be skipped once
            // pressed is true, and the button would no longer be drawn.
            pressed = ImGui::Button("Add 100 coins") || pressed;
            ImGui::End();
        });
    }
    engine::Connection drawn;
    bool pressed = false;
};

TEST_F(DeveloperPanel, TheToggleKeyShowsItOverTheGameAndHidesIt) {
    Frame();
    EXPECT_EQ(At({100, 900}), test::kBlack);
    engine::Input::InjectKey(engine::KeyCode::F1, true);
    engine::Input::InjectKey(engine::KeyCode::F1, false);
    Frame();
    EXPECT_TRUE(presentation->devPanel().visible());
    EXPECT_NE(At({100, 900}), test::kBlack);  // the window, top left
    engine::Input::InjectKey(engine::KeyCode::F1, true);
    engine::Input::InjectKey(engine::KeyCode::F1, false);
    Frame();
    EXPECT_EQ(At({100, 900}), test::kBlack);
}

TEST_F(DeveloperPanel, PressesOnItsWindowsDoNotReachTheGame) {
    // Covers the same area as the Cheats window, so one tap position can test both.
    engine::SceneObject* under = Element("Under", {150, 860}, {300, 200});
    under->AddComponent<engine::NonDrawingGraphic>();
    auto* clicks = under->AddComponent<Clicks>();
    Tap({150, 860});
    EXPECT_EQ(clicks->count, 1);  // hidden: harmless
    presentation->devPanel().SetVisible(true);
    MoveTo({150, 860});
    // ImGui decides what the pointer is over from windows laid out in an earlier frame, so the
    // window needs frames of its own before the tap.
    Frame(2);
    Tap({150, 860});
    EXPECT_EQ(clicks->count, 1);
}

TEST_F(DeveloperPanel, TheObjectsWindowShowsTheScenesTree) {
    drawn.Disconnect();  // only the built-in window
    Picture("Panel", {270, 480}, {100, 100}, {1, 1, 1, 1});
    presentation->devPanel().SetVisible(true);
    Frame(2);
    // ImGui puts a first window near the top-left corner.
    EXPECT_GT(At({200, 890})[2], 100);  // its title bar
}

}  // namespace
