#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"

namespace engine {
class Animator;
}

// The intro comic a new player sees first: three panels, one more at each advance, each half a
// second after it; the advance after the third panel closes the comic.
class Comic : public engine::Component {
public:
    static constexpr int PanelCount = 3;
    // Game time from an advance to its panel.
    static constexpr float PanelDelay = 0.5f;

    // The panels, in order.
    std::vector<engine::Ref<engine::Animator>> square;
    // Advances since the comic was shown.
    int step = 0;

    void Fields(engine::FieldBinder& f) override;
    // Back to the first panel.
    void OnEnable() override;

    void NextStep();

private:
    engine::Sequence ShowPanel(int panel);
    void SetPanelShown(int panel, bool shown);
};
