#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"
#include "engine/util/Event.h"
#include "engine/util/Math.h"

namespace engine {
class CanvasGroup;
class Label;
class SceneObject;
class Transform;
}  // namespace engine

// The floating name tag of the pets standing on the room's pet spots: a tap on a pet shows its
// name at the pet, pointing at it from above or below, and fades it out two and a half seconds
// later; a tap on the tag opens that pet's profile. The tag sits on a canvas in the room's world,
// so it stays at the pet while the view pans.
class SceneNameManager : public engine::Component {
public:
    // The first one created.
    static inline engine::Ref<SceneNameManager> instance;
    // Where the tapped pet stands, in world units.
    static inline engine::Vec2 stickyPosition{0, 0};
    // A tap on the tag asked for the profile of this pet of the loaded room; the main canvas opens it.
    static inline engine::Event<int> CatInfoCalled;

    static constexpr float kShownSeconds = 2.5f;
    static constexpr float kFadeStep = 0.15f;
    // How far below the pet the tag hangs when the pet stands in the screen's upper third.
    static constexpr float kBelowShift = -3.5f;

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;
    void FixedUpdate() override;

    // Shows pet `sprite`'s name (a pet id of the loaded room).
    void SetName(int sprite);
    // A pet took a new name: the tag of that pet reads it again.
    void RefreshName(int id);
    // Puts the tag at this pet and shows it.
    void SetPosition(const engine::Transform& _transform);
    // Places the tag at the pet and points its arrow at it.
    void SetPosition();
    void EnableUI();
    void DisableUI(float delay);
    // The tag's button.
    void OpenDogary();

    engine::Ref<engine::SceneObject> sceneNameUI;
    engine::Ref<engine::Label> sceneNameTxt;
    engine::Ref<engine::SceneObject> sceneNameArrowUp;
    engine::Ref<engine::SceneObject> sceneNameArrowDown;
    engine::Vec2 offset{0, 0};
    int dogID = 0;

private:
    engine::Sequence FadeIn(float delay);
    engine::Sequence FadeOut(float delay);
    bool TagShown() const;
    engine::CanvasGroup* Group();

    engine::Ref<engine::CanvasGroup> group;
    engine::SequenceHandle fadeIn;
    engine::SequenceHandle fadeOut;
};
