#pragma once

#include "engine/scene/Component.h"

namespace engine {

class SceneObject;

// Fades and locks a whole part of the interface: alphas multiply down nested groups; a group
// that is not interactable or does not block taps makes its subtree so too.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    void Fields(FieldBinder& fields) override;

    // The effect of every enabled group on the object and its ancestors.
    static float AlphaAt(const SceneObject& object);
    static bool InteractableAt(const SceneObject& object);
    static bool BlocksRaycastsAt(const SceneObject& object);
};

}  // namespace engine
