/*
 * Keeps the object tree: parents or scenes own their objects through shared pointers, while links
 * upward are raw. Each object has its own active flag and a derived one that also takes in its
 * ancestors. Changes to the tree or flags first update the derived state, then tell the world if
 * the object's activity in a live scene has changed, so hooks run on a consistent tree.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"

namespace engine {

SceneObject::SceneObject(std::string name) : objectName(std::move(name)), objectTransform(*this) {}

// Children and components may outlive this object through shared pointers held elsewhere, so their
// raw links back are cleared.
SceneObject::~SceneObject() {
    for (auto& child : childObjects) child->parentObject = nullptr;
    for (auto& component : componentList) component->owner = nullptr;
}

std::shared_ptr<SceneObject> SceneObject::CreateDetached(std::string name) {
    return std::make_shared<SceneObject>(std::move(name));
}

bool SceneObject::live() const { return ownerScene && ownerScene->isActivated; }

SceneObject* SceneObject::GetChild(std::size_t index) const {
    return index < childObjects.size() ? childObjects[index].get() : nullptr;
}

// Works from the top down, as a child reads its parent's fresh result. Under an inactive parent a
// child with its own flag set reads inactive, and becomes active again with the parent.
void SceneObject::RefreshHierarchyActive() {
    hierarchyActive = selfActive && (!parentObject || parentObject->hierarchyActive);
    for (auto& child : childObjects) child->RefreshHierarchyActive();
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    ownerScene = scene;
    for (auto& child : childObjects) child->SetSceneRecursive(scene);
}

void SceneObject::SetActive(bool active) {
    if (selfActive == active) return;
    const bool wasActive = hierarchyActive;
    selfActive = active;
    RefreshHierarchyActive();
    World* world = World::Current();
    // Below an inactive ancestor the derived flag does not change, so only the object's own flag
    // is stored and no hooks run.
    if (!world || !live() || wasActive == hierarchyActive) return;
    if (hierarchyActive) {
        world->ActivateSubtree(*this);
    } else {
        world->DeactivateSubtree(*this, true);
    }
}

// The list that owns this object: its parent's children, else its scene's roots, or null when it
// belongs to neither.
std::vector<std::shared_ptr<SceneObject>>* SceneObject::Siblings() {
    if (parentObject) return &parentObject->childObjects;
    if (ownerScene) return &ownerScene->rootObjects;
    return nullptr;
}

// The list may hold the last shared pointer, so callers keep one of their own. The scene link is
// left as it was, for the caller to update.
void SceneObject::DetachFromParent() {
    auto* siblings = Siblings();
    if (siblings) {
        std::erase_if(*siblings, [this](const std::shared_ptr<SceneObject>& o) { return o.get() == this; });
    }
    parentObject = nullptr;
}

bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
    for (const SceneObject* p = parentObject; p; p = p->parentObject) {
        if (p == ancestor) return true;
    }
    return false;
}

void SceneObject::SetParent(SceneObject* newParent, bool worldPositionStays) {
    if (newParent == parentObject && (newParent || ownerScene)) return;
    // A loop in the tree would make the recursive walks endless.
    if (newParent && (newParent == this || newParent->IsChildOf(this))) {
        Log::Error("\"" + objectName + "\" cannot become a child of its own descendant \"" + newParent->name() + "\"");
        return;
    }
    // World values are read while the old parent still applies; they are restored after the move.
    const Vec2 worldPosition = objectTransform.position();
    const float worldRotation = objectTransform.rotation();
    const Vec2 worldScale = objectTransform.lossyScale();
    const bool wasActive = live() && hierarchyActive;

    auto keep = shared_from_this();
    // With no new parent the object stays in its own scene.
    Scene* targetScene = newParent ? newParent->ownerScene : ownerScene;
    DetachFromParent();
    parentObject = newParent;
    if (newParent) {
        newParent->childObjects.push_back(keep);
    } else if (targetScene) {
        targetScene->rootObjects.push_back(keep);
    }
    SetSceneRecursive(targetScene);
    RefreshHierarchyActive();

    if (worldPositionStays) {
        objectTransform.SetPosition(worldPosition);
        objectTransform.SetRotation(worldRotation);
        // Local scale is world scale divided by the parent's: 2 under a parent of 4 becomes 0.5.
        // Where the parent's scale is 0 the world value is used, which avoids dividing by zero.
        const Vec2 parentScale = newParent ? newParent->transform().lossyScale() : Vec2{1, 1};
        objectTransform.SetLocalScale({parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                                       parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y});
    }

    const bool nowActive = live() && hierarchyActive;
    World* world = World::Current();
    // Moving between two active places in live scenes runs no hooks.
    if (!world || wasActive == nowActive) return;
    if (nowActive) {
        world->ActivateSubtree(*this);
    } else {
        world->DeactivateSubtree(*this, true);
    }
}

// An object in no list also answers 0, the same as a first sibling.
int SceneObject::SiblingIndex() const {
    auto* siblings = const_cast<SceneObject*>(this)->Siblings();
    if (!siblings) return 0;
    for (std::size_t i = 0; i < siblings->size(); ++i) {
        if ((*siblings)[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void SceneObject::SetSiblingIndex(int index) {
    auto* siblings = Siblings();
    if (!siblings || siblings->empty()) return;
    // Held here because erasing drops the list's own pointer.
    auto keep = shared_from_this();
    std::erase(*siblings, keep);
    const int last = static_cast<int>(siblings->size());
    // The index counts places after the removal: in A, B, C, moving A to 2 gives B, C, A.
    // Out-of-range values go to the nearest end, which SetAsLastSibling relies on.
    const int at = index < 0 ? 0 : index > last ? last : index;
    siblings->insert(siblings->begin() + at, keep);
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
void SceneObject::SetAsFirstSibling() { SetSiblingIndex(0); }

SceneObject* SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& child : childObjects) {
        if (child->objectName != head) continue;
        if (slash == std::string_view::npos) return child.get();
        // When the rest of the path is not below this child, later children of the same name are
        // tried.
        if (SceneObject* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Component* SceneObject::AddComponent(std::shared_ptr<Component> component) {
    if (!component) return nullptr;
    // The owner is set first, since hooks started below may use it.
    component->owner = this;
    componentList.push_back(component);
    World* world = World::Current();
    // On an inactive or detached object the component is just stored, and is left for a later
    // activation of the subtree.
    if (world && live() && hierarchyActive) world->EnableComponent(*component);
    return component.get();
}

}  // namespace engine
