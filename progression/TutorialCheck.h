#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class SceneObject;
}

// Starts the first tutorial for a player who has not finished it. Here: the hand-over from the
// first frame; the steps themselves come with the tutorial.
class TutorialCheck : public engine::Component {
public:
    // The last one created.
    static inline engine::Ref<TutorialCheck> instance;

    // The first step's object; activating it starts the step.
    engine::Ref<engine::SceneObject> firstStep;

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;

    // Starts the first step and the music, unless the first tutorial is finished or there is no step.
    void CheckTutorial();
};
