#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/calls/SceneCall.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

// The interface's click widget: a primary click while interactable plays the press animation
// ("Pressed") of the animator on its object and raises onClick. It is its object's button, so
// whatever listens to the object's button hears it.
class AnimatedButton : public engine::Button {
public:
    // What scene data binds to the click; they run after onClick's listeners.
    std::vector<engine::SceneCall> calls;

    // The press animation and the click, only while active and enabled.
    void Press();
    // The click alone, with no checks and no animation.
    void InvokeOnClickAction();

    void OnPointerClick(engine::PointerEventData& data) override;
    void Fields(engine::FieldBinder& f) override;
    void Start() override;

private:
    engine::Ref<engine::Animator> m_animator;
};
