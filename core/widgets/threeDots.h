#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Label.h"

// A waiting label of one to three dots, one more every half second of game time.
class threeDots : public engine::Component {
public:
    engine::Ref<engine::Label> txt;  // the label on this object when none
    // The phase shown; the label keeps its given text until the phase first changes.
    int last = 0;

    void Fields(engine::FieldBinder& f) override;
    void Start() override;
    void Update() override;
};
