#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// A tap on the button hides its alert badge.
class AlertEnabler : public engine::Component {
public:
    engine::Ref<engine::SceneObject> AlertImage;

    void OnTap();

    void Fields(engine::FieldBinder& f) override;
};
