/*
 * Climbs from the object to its root and puts each sibling index in front, so the root's index
 * comes first.
 */
#include "engine/scene/HierarchyOrder.h"

#include "engine/scene/SceneObject.h"

namespace engine {

std::vector<int> HierarchyPath(const SceneObject& object) {
    std::vector<int> path;
    for (const SceneObject* o = &object; o; o = o->parent()) path.insert(path.begin(), o->SiblingIndex());
    return path;
}

}  // namespace engine
