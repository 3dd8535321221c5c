/*
 * Turns a pointer click into an animation trigger and a click event. OnPointerClick checks the
 * mouse button and interactability, and Press checks that the component is active and enabled. A
 * direct call to Press therefore skips the first two checks.
 */
#include "core/widgets/AnimatedButton.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"

void AnimatedButton::Fields(engine::FieldBinder& f) {
    // The base button's own fields are bound first, then the calls added here.
    engine::Button::Fields(f);
    f("calls", calls);
}

// Without an animator a press only clicks.
void AnimatedButton::Start() { m_animator = engine::RefTo(object().GetComponent<engine::Animator>()); }

void AnimatedButton::OnPointerClick(engine::PointerEventData& data) {
    if (data.button != engine::PointerButton::Left || !IsInteractable()) return;
    Press();
}

void AnimatedButton::Press() {
    if (!isActiveAndEnabled()) return;
    if (m_animator) m_animator->SetTrigger("Pressed");
    InvokeOnClickAction();
}

void AnimatedButton::InvokeOnClickAction() {
    onClick();
    engine::SceneCall::RunAll(calls, "AnimatedButton on \"" + object().name() + "\"");
}
