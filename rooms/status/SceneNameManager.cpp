/*
 * Runs a name tag that follows the last tapped pet. A tap sets the name, then the position, and
 * both go through EnableUI, which shows the tag, starts the fade-in and schedules the fade-out.
 * While the tag is shown, FixedUpdate places it again from the shared stickyPosition, and its
 * button raises CatInfoCalled with the remembered pet.
 */
#include "rooms/status/SceneNameManager.h"

#include "core/localisation/ExtensionMethods.h"
#include "engine/assets/FieldBinder.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "rooms/DogNode.h"
#include "rooms/LoadedRoom.h"

void SceneNameManager::Fields(engine::FieldBinder& f) {
    f("sceneNameUI", sceneNameUI);
    f("sceneNameTxt", sceneNameTxt);
    f("sceneNameArrowUp", sceneNameArrowUp);
    f("sceneNameArrowDown", sceneNameArrowDown);
    f("offset", offset);
}

void SceneNameManager::Awake() {
    if (!instance) instance = self<SceneNameManager>();
    engine::SetShown(sceneNameUI, false);
    engine::SetShown(sceneNameArrowUp, false);
    engine::SetShown(sceneNameArrowDown, false);
    // The position is static and outlives this component, so one left by an earlier instance is
    // dropped here.
    stickyPosition = {0, 0};
    Listen(DogNode::Tapped, [this](DogNode& spot) {
        SetName(spot.LocalID);
        // Follows SetName in the same handler, because SetName alone would show the new name at
        // the previous pet's place.
        SetPosition(spot.object().transform());
    });
}

void SceneNameManager::FixedUpdate() {
    // Repeated because a panning view can carry the pet across the border of the upper third,
    // which flips the arrow and the shift.
    if (TagShown()) SetPosition();
}

void SceneNameManager::SetName(int sprite) {
    dogID = sprite;
    if (sceneNameTxt) ExtensionMethods::UpdateDogName(*sceneNameTxt, dogID, LoadedRoom::ID());
    EnableUI();
}

void SceneNameManager::RefreshName(int id) {
    // A rename of another pet is ignored, and a hidden tag stays hidden.
    if (id == dogID && sceneNameTxt) ExtensionMethods::UpdateDogName(*sceneNameTxt, dogID, LoadedRoom::ID());
}

void SceneNameManager::SetPosition(const engine::Transform& _transform) {
    stickyPosition = _transform.position();
    SetPosition();
    EnableUI();
}

void SceneNameManager::SetPosition() {
    float shift = 0;
    const engine::Camera* view = engine::Camera::main();
    // Without a main camera the height counts as 0, which gives the down arrow and no shift. On a
    // screen 1000 pixels high the upper third begins above 1000 / 3 * 2 = 666.
    const float screenY = view ? view->WorldToScreenPoint(stickyPosition).y : 0;
    // The upper third begins at a whole pixel: a third of the height in whole numbers, twice.
    const bool inUpperThird = screenY > static_cast<float>(engine::Screen::height() / 3 * 2);
    engine::SetShown(sceneNameArrowUp, inUpperThird);
    engine::SetShown(sceneNameArrowDown, !inUpperThird);
    if (inUpperThird) shift = kBelowShift;
    if (sceneNameUI) sceneNameUI->transform().SetPosition(stickyPosition + offset + engine::Vec2{0, shift});
}

void SceneNameManager::EnableUI() {
    engine::SetShown(sceneNameUI, true);
    // The running fade-in is stopped first, so two of them never raise the alpha together.
    StopSequence(fadeIn);
    fadeIn = StartSequence(FadeIn(0));
    DisableUI(kShownSeconds);
}

void SceneNameManager::DisableUI(float delay) {
    if (!TagShown()) return;
    // Replacing the pending fade-out restarts the delay, so a second tap gives the tag its full
    // time again.
    StopSequence(fadeOut);
    fadeOut = StartSequence(FadeOut(delay));
}

void SceneNameManager::OpenDogary() { CatInfoCalled(dogID); }

engine::Sequence SceneNameManager::FadeIn(float delay) {
    co_await engine::Wait(delay);
    if (!TagShown()) co_return;
    // From alpha 0, steps of 0.15 reach 1 in seven fixed steps, the last one clamped. A tag caught
    // halfway through fading out goes on from the alpha it has.
    while (Group() && Group()->alpha < 1) {
        Group()->alpha = engine::Clamp(Group()->alpha + kFadeStep, 0.0f, 1.0f);
        co_await engine::NextFixedStep();
    }
}

engine::Sequence SceneNameManager::FadeOut(float delay) {
    co_await engine::Wait(delay);
    if (!TagShown()) co_return;
    while (Group() && Group()->alpha > 0) {
        Group()->alpha = engine::Clamp(Group()->alpha - kFadeStep, 0.0f, 1.0f);
        co_await engine::NextFixedStep();
    }
    // Reached at once when the tag has no canvas group, so such a tag still disappears after the
    // delay, only without a fade.
    engine::SetShown(sceneNameUI, false);
}

bool SceneNameManager::TagShown() const { return sceneNameUI && sceneNameUI->activeSelf(); }

engine::CanvasGroup* SceneNameManager::Group() {
    if (!group && sceneNameUI) group = engine::RefTo(sceneNameUI->GetComponent<engine::CanvasGroup>());
    return group.Get();
}
