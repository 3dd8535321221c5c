#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/calls/SceneCall.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/util/Event.h"

// The interface's click widget: a primary click while interactable plays the press animation
// ("Pressed") and raises onClick.
class AnimatedButton : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerClickHandler {
public:
    bool interactable = true;
    engine::Event<> onClick;
    // What scene data binds to the click; they run after onClick's listeners.
    std::vector<engine::SceneCall> calls;

    // The press animation and the click, only while active and enabled.
    void Press();
    // The click alone, with no checks and no animation.
    void InvokeOnClickAction();

    void OnPointerDown(engine::PointerEventData&) override {}
    void OnPointerClick(engine::PointerEventData& data) override;
    void Fields(engine::FieldBinder& f) override;
    void Start() override;

private:
    engine::Ref<engine::Animator> m_animator;
};
