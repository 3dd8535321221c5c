#pragma once

#include <vector>

namespace engine {

class SceneObject;

// Sibling indices from the top of the scene down to the object. Objects are drawn in this order
// within one sorting slot: a later path is drawn later, a parent before its children.
std::vector<int> HierarchyPath(const SceneObject& object);

}  // namespace engine
