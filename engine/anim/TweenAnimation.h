#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class SceneObject;

// A tween set up as data on a scene object: which object (its own when none), which property,
// the end values, duration, ease and loops. Its start values are the target's when the tween is
// first made (at awake); Restart always plays from them, whatever the target shows now.
class TweenAnimation : public Component {
public:
    Ref<SceneObject> target;
    TweenProperty property = TweenProperty::Scale;
    std::vector<float> endValue{1, 1};
    TweenSettings settings;
    bool autoPlay = false;  // plays once the object first starts

    void Restart();
    void Play();
    void Pause();
    bool playing() const { return tween && tween->playing(); }

    void Fields(FieldBinder& fields) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Tween& Made();

    std::shared_ptr<Tween> tween;
};

}  // namespace engine
