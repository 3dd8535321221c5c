/*
 * Builds a row with two tabs and checks that the selector keeps exactly one of them selected.
 * Being selected shows in several places at once: the page is visible, the button cannot be
 * pressed, the colour changes and the tab moves under the front window. Pressing the other tab has
 * to undo all of this on the first.
 */
#include <gtest/gtest.h>

#include "core/settings/Tab.h"
#include "core/settings/TabSelector.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/Harness.h"

namespace {

const engine::Color kSelected{1, 1, 1, 1}, kUnselected{0.5f, 0.5f, 0.5f, 1};

// Two tabs, each with its page; the first is the main tab.
class Tabs : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneObject* row = h.Create("Tabs");
        front = h.Create("Front", row);
        // The selector sits on the row itself, so a tab that is put back has the selector's object
        // as its parent.
        selector = row->AddComponent<TabSelector>();
        selector->FrontWindow = front->ref();
        first = MakeTab("GeneralTab", row);
        second = MakeTab("LanguagesTab", row);
        // Set before the first step, after which the test expects this tab to be selected without
        // a press.
        selector->MainTab = engine::RefTo(first);
        h.Step();
    }
    Tab* MakeTab(const char* name, engine::SceneObject* row) {
        engine::SceneObject* object = h.Create(name, row);
        object->AddComponent<engine::Image>();
        object->AddComponent<engine::Button>();
        Tab* tab = object->AddComponent<Tab>();
        tab->SelectedColor = kSelected;
        tab->UnSelectedColor = kUnselected;
        tab->Content = h.Create(std::string(name) + "Page", row)->ref();
        // Pages start hidden, so a visible page is the selector's doing.
        tab->Content->SetActive(false);
        return tab;
    }
    // All three signs must agree; a half-applied selection counts as not selected.
    static bool Selected(Tab* tab) {
        return tab->Content->activeSelf() && !tab->button->interactable &&
               tab->object().GetComponent<engine::Image>()->color == kSelected;
    }
    void Press(Tab* tab) {
        tab->button->onClick();
        h.Step();
    }

    test::Harness h;
    engine::SceneObject* front = nullptr;
    TabSelector* selector = nullptr;
    Tab* first = nullptr;
    Tab* second = nullptr;
};

TEST_F(Tabs, ExactlyOneTabIsSelectedAndDrawnInFront) {
    EXPECT_TRUE(Selected(first));
    EXPECT_EQ(first->object().parent(), front);
    Press(second);
    EXPECT_TRUE(Selected(second));
    // The two pages must differ, so neither both shown nor both hidden passes.
    EXPECT_FALSE(second->Content->activeSelf() == first->Content->activeSelf());
    EXPECT_EQ(first->object().GetComponent<engine::Image>()->color, kUnselected);
    EXPECT_TRUE(first->button->interactable);
    EXPECT_EQ(second->object().parent(), front);
    // The tab that lost the selection returns to the row; left in front, it would be drawn above
    // with the new one.
    EXPECT_EQ(first->object().parent(), &selector->object());
    // The selected tab again keeps its look and its place.
    selector->TriggerTab(second);
    // Triggering the selected tab again must not act as a switch that turns it off.
    EXPECT_TRUE(Selected(second));
    EXPECT_EQ(second->object().parent(), front);
}

}  // namespace
