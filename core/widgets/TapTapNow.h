#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// Shows an object a while after this one is shown (a hint that comes late); it never hides it.
class TapTapNow : public engine::Component {
public:
    float timeToStart = 0;  // seconds of game time
    engine::Ref<engine::SceneObject> toShow;

    void Fields(engine::FieldBinder& f) override;
    void OnEnable() override;

private:
    engine::Sequence ShowLater();
};
