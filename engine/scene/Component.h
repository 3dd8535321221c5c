#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"
#include "engine/util/Event.h"

namespace engine {

class FieldBinder;
class SceneObject;
class World;

// Behaviour attached to a scene object. The engine calls its hooks in this order:
//   Awake     once, when it first exists on an active object of a live scene;
//   OnEnable  each time it becomes enabled on an active object (right after Awake the first time);
//   Start     once, before its first FixedUpdate or Update; every Awake/OnEnable of a loaded
//             scene or template runs before any Start of it;
//   FixedUpdate every fixed step, Update every frame, LateUpdate after every frame's updates;
//   OnDisable when it or an ancestor is deactivated; OnDestroy at the end of the frame in which
//             it (or its object) was destroyed, only if it had awoken;
//   OnApplicationPause(true/false) and OnApplicationQuit on the running components.
// Deactivating its object stops its sequences for good; disabling the component alone stops only
// its frame and fixed-step hooks.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Names the fields that templates set and the developer panel shows.
    virtual void Fields(FieldBinder& /*fields*/) {}

    SceneObject& object() const { return *owner; }
    SceneObject* objectPtr() const { return owner; }
    bool enabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool destroyPending() const { return markedForDestroy; }

    template <class T = Component>
    Ref<T> self() {
        return Ref<T>(std::weak_ptr<T>(std::static_pointer_cast<T>(shared_from_this())));
    }

    // Timed sequences. Starting runs the body at once up to its first wait. A sequence cannot start
    // on an inactive object (a warning; the handle reads as stopped).
    SequenceHandle StartSequence(Sequence sequence);
    void StopSequence(SequenceHandle& handle);
    void StopAllSequences();

    // A call after `seconds` of game time; it survives deactivation and dies with the component.
    void Invoke(std::string name, float seconds, std::function<void()> call);
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking(const std::string& name) const;

    // Subscribes for the life of this component: a destroyed component is never called.
    template <class E, class F>
    void Listen(E& event, F&& handler) {
        connections.push_back(event.Connect(std::forward<F>(handler)));
    }

private:
    friend class SceneObject;
    friend class World;
    friend class SequenceScheduler;

    SceneObject* owner = nullptr;
    bool isEnabled = true;
    bool awoken = false;
    bool enableHookActive = false;  // OnEnable ran and OnDisable has not yet
    bool started = false;
    bool markedForDestroy = false;
    bool destroyed = false;
    std::vector<Connection> connections;
};

}  // namespace engine
