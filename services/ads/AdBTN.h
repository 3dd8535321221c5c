#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"

class AnimatedButton;

namespace engine {
class SceneObject;
}

// A video button: blocked until the ad network has a video, then its video pays the countdown's
// 50 coins.
class AdBTN : public engine::Component {
public:
    static constexpr float PollSeconds = 0.3f;

    engine::Ref<AnimatedButton> animBTN;
    engine::Ref<engine::SceneObject> topBlocker;

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;
    void OnEnable() override;

    void ClickAd();
    engine::Sequence CheckForAd();

private:
    engine::SequenceHandle adsPoll;
};
