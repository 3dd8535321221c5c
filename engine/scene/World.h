#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/GameClock.h"
#include "engine/time/SequenceScheduler.h"
#include "engine/util/Event.h"

namespace engine {

class Component;
class SceneObject;

// The running game: its scenes, clock, sequences and the order of one frame.
//   1. scene activations, then input;          2. pointer events;
//   3. fixed steps: FixedUpdate, physics and contacts, sequences waiting for the fixed step;
//   4. Update, sequences waiting on time or the next frame, delayed calls, animation;
//   5. LateUpdate, deferred destruction, rendering;
//   6. sequences waiting for the end of the frame, present.
// Other engine layers plug into the frame through the stage events.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current() { return current; }

    SceneManager& scenes() { return sceneManager; }
    GameClock& clock() { return gameClock; }
    SequenceScheduler& sequences() { return *scheduler; }
    // None while the world ends.
    SequenceScheduler* runningSequences() { return scheduler.get(); }

    // One frame, `elapsedReal` microseconds after the previous one.
    void StepFrame(Ticks elapsedReal);

    // A top-level object in the active scene.
    SceneObject* CreateObject(std::string name);
    // Marks for destruction at the end of this frame's updates.
    void Destroy(SceneObject* object);
    void Destroy(Component* component);

    void Pause(bool paused);
    void Quit();  // OnApplicationQuit, then every scene goes
    bool quitRequested() const { return quitting; }
    void RequestQuit() { quitting = true; }

    struct Stages {
        Event<> input, pointer, physics, animate, render, present;
    } stages;
    // After the components heard of a pause (true) or a resume (false).
    Event<bool> pauseChanged;

    // Lifecycle, driven by objects and components as they change.
    void ActivateSubtree(SceneObject& root);
    void DeactivateSubtree(SceneObject& root, bool wasActive);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    std::size_t RunningComponentCount() const { return runList.size(); }
    // Tears objects and components down at once (scene unloads and the end of the game). From
    // inside a hook their memory and their places in the run list are kept until the outermost
    // pass of hooks ends, so that pass neither skips a component nor reaches a freed one.
    void RemoveNow(const std::vector<std::shared_ptr<SceneObject>>& objects,
                   const std::vector<std::shared_ptr<Component>>& components);

private:
    class HookPass;

    void FlushStarts();
    void RunHook(void (Component::*hook)());
    void DestructionPass();
    void TearDown(SceneObject& object);
    void TearDown(Component& component);
    void ReleaseRemoved();

    static World* current;
    World* previous = nullptr;
    GameClock gameClock;
    std::unique_ptr<SequenceScheduler> scheduler;
    SceneManager sceneManager{*this};
    std::vector<Component*> runList;  // awoken components in awake order
    std::vector<std::weak_ptr<Component>> pendingStart;
    std::vector<Ref<SceneObject>> objectsToDestroy;
    std::vector<Ref<Component>> componentsToDestroy;
    int hookPasses = 0;  // how many passes of hooks are running, one inside another
    std::vector<std::shared_ptr<SceneObject>> removedObjects;
    std::vector<std::shared_ptr<Component>> removedComponents;
    bool quitting = false;
};

}  // namespace engine

namespace engine {
// Destruction takes effect at the end of the frame's updates.
inline void Destroy(SceneObject* object) { if (World* w = World::Current()) w->Destroy(object); }
inline void Destroy(Component* component) { if (World* w = World::Current()) w->Destroy(component); }
}  // namespace engine
