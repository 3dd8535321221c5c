/*
 * Adds top-level objects to a scene and looks them up by path. An adopted object is detached,
 * listed, given its new scene and refreshed before the world hears of any change in its activity,
 * so hooks see it in its final place.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

SceneObject* Scene::CreateObject(std::string name) { return AddRoot(SceneObject::CreateDetached(std::move(name))); }

SceneObject* Scene::AddRoot(std::shared_ptr<SceneObject> root) {
    if (!root) return nullptr;
    // Read before the move, because SetSceneRecursive changes what live() answers.
    const bool wasActive = root->live() && root->activeInHierarchy();
    root->DetachFromParent();
    SceneObject* raw = root.get();
    rootObjects.push_back(std::move(root));
    raw->SetSceneRecursive(this);
    raw->RefreshHierarchyActive();
    const bool nowActive = isActivated && raw->activeInHierarchy();
    World* world = World::Current();
    if (!world || wasActive == nowActive) return raw;
    if (nowActive) {
        world->ActivateSubtree(*raw);
    } else {
        world->DeactivateSubtree(*raw, true);
    }
    return raw;
}

SceneObject* Scene::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& root : rootObjects) {
        if (root->name() != head) continue;
        if (slash == std::string_view::npos) return root.get();
        // Names may repeat, so a failed search below one root goes on to the next root of that
        // name.
        if (SceneObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace engine
