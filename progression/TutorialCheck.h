#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class TutorialStep;

// Starts the first tutorial for a player who has not finished it; the first frame of the game
// scene hands over to it. The later steps are started by the chain of steps itself.
class TutorialCheck : public engine::Component {
public:
    // The last one created.
    static inline engine::Ref<TutorialCheck> instance;

    engine::Ref<TutorialStep> FirstStep;
    engine::Ref<TutorialStep> SecondStep;
    engine::Ref<TutorialStep> ThirdStep;

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;

    // Starts the first step and the music, unless the first tutorial is finished or there is no step.
    void CheckTutorial();
};
