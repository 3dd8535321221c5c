#include "progression/Comic.h"

#include <cstddef>
#include <string>

#include "core/popups/PopUpManager.h"
#include "engine/anim/Animator.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/util/Log.h"

void Comic::Fields(engine::FieldBinder& f) { f("square", square); }

void Comic::OnEnable() {
    step = 0;
    for (int panel = 0; panel < PanelCount; ++panel) {
        SetPanelShown(panel, panel == 0);
        const auto index = static_cast<std::size_t>(panel);
        if (index < square.size() && square[index]) square[index]->speed = 1;
    }
}

// Each advance counts at once, so quick taps line the panels up and the third closes the comic
// even while a panel is still on its way.
void Comic::NextStep() {
    // Closed already: a late tap must not close whatever lies below.
    if (step >= PanelCount) return;
    if (step < PanelCount - 1) {
        StartSequence(ShowPanel(step + 1));
    } else if (PopUpManager* popUps = PopUpManager::instance.Get()) {
        popUps->Back();  // the comic is the menu made from resources; this destroys it
    } else {
        engine::Log::Warning("Comic: no pop-up manager to close it; it closes itself");
        engine::Destroy(&object());
    }
    ++step;
}

engine::Sequence Comic::ShowPanel(int panel) {
    float timer = engine::Time::deltaTime();
    co_await engine::NextFrame();
    while (timer < PanelDelay) {
        timer += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    SetPanelShown(panel, true);
}

void Comic::SetPanelShown(int panel, bool shown) {
    const auto index = static_cast<std::size_t>(panel);
    if (index >= square.size() || !square[index]) {
        engine::Log::Warning("Comic on \"" + object().name() + "\": no panel " + std::to_string(panel));
        return;
    }
    square[index]->object().SetActive(shown);
}
