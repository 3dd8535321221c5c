#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Label;
}

// Korean reads best justified; every other language centred. Decided when the label is enabled.
class KoreanJustified : public engine::Component {
public:
    engine::Ref<engine::Label> text;  // the label on this object when unset

    void Fields(engine::FieldBinder& f) override;
    void OnEnable() override;
};
