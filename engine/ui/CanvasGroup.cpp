/*
 * Works out what canvas groups do to an object by walking from it up to the root, counting the
 * object's own groups too. Nothing is cached, so a changed group or parent takes effect at the
 * next query. Disabled groups are skipped.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"

namespace engine {

float CanvasGroup::AlphaAt(const SceneObject& object) {
    float total = 1;
    for (const SceneObject* o = &object; o; o = o->parent()) {
        for (CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            // Groups at 0.5 and 0.4 give 0.2; a group set to 3 counts as 1.
            if (group->enabled()) total *= Clamp01(group->alpha);
        }
    }
    return total;
}

bool CanvasGroup::InteractableAt(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->parent()) {
        for (CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            // One locking group is enough; an interactable group further down cannot unlock the
            // subtree.
            if (group->enabled() && !group->interactable) return false;
        }
    }
    return true;
}

bool CanvasGroup::BlocksRaycastsAt(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->parent()) {
        for (CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (group->enabled() && !group->blocksRaycasts) return false;
        }
    }
    return true;
}

void CanvasGroup::Fields(FieldBinder& fields) {
    fields("alpha", alpha);
    fields("interactable", interactable);
    fields("blocksRaycasts", blocksRaycasts);
}

}  // namespace engine
