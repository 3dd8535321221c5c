/*
 * Switches between sibling tabs. Start wires each child tab's button to TriggerTab, which puts the
 * old tab back in the row and disables it before Select records the new one, moves it forward and
 * enables it.
 */
#include "core/settings/TabSelector.h"

#include "core/settings/Tab.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/util/Log.h"

void TabSelector::Fields(engine::FieldBinder& f) {
    f("MainTab", MainTab);
    f("FrontWindow", FrontWindow);
}

// Each tab among this row's children selects itself when pressed.
void TabSelector::Start() {
    // The listeners must be attached before Select runs: with a FrontWindow set, Select takes the
    // main tab out of this object's children, and the loop would miss it.
    for (const auto& child : object().children()) {
        Tab* tab = child->GetComponent<Tab>();
        engine::Button* button = tab ? child->GetComponent<engine::Button>() : nullptr;
        if (button) Listen(button->onClick, [this, found = engine::RefTo(tab)] { TriggerTab(found.Get()); });
    }
    if (!MainTab) {
        engine::Log::Warning("TabSelector: '" + object().name() + "' has no main tab; no tab is selected");
        return;
    }
    Select(MainTab.Get());
}

void TabSelector::TriggerTab(Tab* tab) {
    if (!tab) return;
    if (Tab* previous = MainTab.Get(); previous && previous != tab) {
        previous->object().SetParent(&object());
        previous->DisableTab();
    }
    Select(tab);
}

void TabSelector::Select(Tab* tab) {
    MainTab = engine::RefTo(tab);
    if (FrontWindow) tab->object().SetParent(FrontWindow.Get());
    tab->EnableTab();
}
