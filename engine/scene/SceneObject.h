#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {

class Component;
class Scene;
class World;

// A node of the scene: a name, an active flag, a transform, ordered children and components.
// Objects are shared-owned by their parent (or their scene, at top level); everyone else holds a
// Ref, which reads as none once the object is destroyed.
class SceneObject : public std::enable_shared_from_this<SceneObject> {
public:
    explicit SceneObject(std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    // A new object that belongs to no scene yet; its hooks run once it is attached to a live parent.
    static std::shared_ptr<SceneObject> CreateDetached(std::string name);

    const std::string& name() const { return objectName; }
    void SetName(std::string name) { objectName = std::move(name); }

    bool activeSelf() const { return selfActive; }
    bool activeInHierarchy() const { return hierarchyActive; }
    // Attached to a scene that has been activated: its components receive their hooks.
    bool live() const;
    void SetActive(bool active);

    Transform& transform() { return objectTransform; }
    const Transform& transform() const { return objectTransform; }

    SceneObject* parent() const { return parentObject; }
    Scene* scene() const { return ownerScene; }
    std::size_t ChildCount() const { return childObjects.size(); }
    SceneObject* GetChild(std::size_t index) const;
    const std::vector<std::shared_ptr<SceneObject>>& children() const { return childObjects; }
    // Re-parents; by default the world position stays where it is. Null moves it to the top level
    // of its scene.
    void SetParent(SceneObject* newParent, bool worldPositionStays = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const SceneObject* ancestor) const;
    // A descendant by path of names ("Panel/Seconds"), searching inactive children too.
    SceneObject* Find(std::string_view path) const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        AddComponent(std::shared_ptr<Component>(std::move(component)));
        return raw;
    }
    Component* AddComponent(std::shared_ptr<Component> component);
    const std::vector<std::shared_ptr<Component>>& components() const { return componentList; }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : componentList) {
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : componentList) {
            if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
        }
        return out;
    }
    // This object and its descendants, depth-first pre-order. Inactive objects are skipped unless
    // asked for (this object itself is searched when it is active or inactive ones are included).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Visit(includeInactive, [&](const SceneObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        Visit(includeInactive, [&](const SceneObject& o) {
            for (T* c : o.GetComponents<T>()) out.push_back(c);
            return true;
        });
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent()) {
            if (T* c = o->GetComponent<T>()) return c;
        }
        return nullptr;
    }

    Ref<SceneObject> ref() { return RefTo(this); }
    bool destroyPending() const { return markedForDestroy; }

private:
    friend class World;
    friend class Scene;
    friend class SceneManager;
    template <class F>
    bool Visit(bool includeInactive, F&& visit) const {
        if (!includeInactive && !hierarchyActive) return true;
        if (!visit(*this)) return false;
        for (const auto& child : childObjects) {
            if (!child->Visit(includeInactive, visit)) return false;
        }
        return true;
    }
    void DetachFromParent();
    std::vector<std::shared_ptr<SceneObject>>* Siblings();
    void SetSceneRecursive(Scene* scene);
    void RefreshHierarchyActive();

    std::string objectName;
    bool selfActive = true;
    bool hierarchyActive = true;
    bool markedForDestroy = false;
    Transform objectTransform;
    SceneObject* parentObject = nullptr;
    Scene* ownerScene = nullptr;
    std::vector<std::shared_ptr<SceneObject>> childObjects;
    std::vector<std::shared_ptr<Component>> componentList;
};

// Shows or hides an object that scene data may have left unset (or that is gone): then nothing.
inline void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace engine
