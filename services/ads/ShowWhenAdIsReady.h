#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"

namespace engine {
class SceneObject;
}

// Shows its reward object a frame after it is enabled.
class ShowWhenAdIsReady : public engine::Component {
public:
    engine::Ref<engine::SceneObject> rewardObject;

    void Fields(engine::FieldBinder& f) override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Sequence WaitForVideo();
};
