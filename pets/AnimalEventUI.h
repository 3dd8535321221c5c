#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class RozIzaUI;

// Holds the windows the visiting animals open.
class AnimalEventUI : public engine::Component {
public:
    static inline engine::Ref<AnimalEventUI> instance;

    engine::Ref<RozIzaUI> RozIzaWindow;

    void Fields(engine::FieldBinder& f) override;
    void Start() override { instance = self<AnimalEventUI>(); }
    // Shows the gem dog window directly, not through the pop-up stack.
    void EnableRozIzaWindow();
};
