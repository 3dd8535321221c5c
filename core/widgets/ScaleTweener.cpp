/*
 * Pulses an object's scale from two curves. PlayTween and CloseTween each connect their curve to
 * SetScale and play it; starting one does not stop the other, and both write the same scale.
 */
#include "core/widgets/ScaleTweener.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"

void ScaleTweener::Fields(engine::FieldBinder& f) {
    f("tweener", tweener);
    f("closeTween", closeTween);
    f("OriginalScale", OriginalScale);
    f("ChangeOnIphoneX", ChangeOnIphoneX);
    f("RunOnEnable", RunOnEnable);
}

void ScaleTweener::OnEnable() {
    if (!RunOnEnable) return;
    // The tall-screen base scale applies on every device.
    if (ChangeOnIphoneX) OriginalScale = {0.9f, 0.9f, 0.9f};
    PlayTween();
}

// Restores the base scale, so a pulse cut short does not leave the object at an in-between size.
void ScaleTweener::OnDisable() { object().transform().SetLocalScale({OriginalScale.x, OriginalScale.y}); }

void ScaleTweener::PlayTween() {
    if (!object().activeInHierarchy()) return;
    // Connecting only once keeps repeated plays from adding more listeners that set the same
    // scale.
    if (!openUpdates.Connected()) openUpdates = tweener.UpdateVector.Connect([this](float v) { SetScale(v); });
    tweener.Play(*this);
}

void ScaleTweener::CloseTween() {
    if (!object().activeInHierarchy()) return;
    if (!closeUpdates.Connected()) closeUpdates = closeTween.UpdateVector.Connect([this](float v) { SetScale(v); });
    closeTween.Play(*this);
}

void ScaleTweener::SetScale(float value) {
    // A curve value of 0 is the base size: 0.1 on a base of 0.9 gives 1.0.
    object().transform().SetLocalScale({OriginalScale.x + value, OriginalScale.y + value});
}
