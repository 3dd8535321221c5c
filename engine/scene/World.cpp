/*
 * Drives the lifecycle of components and the order of one frame. Enabling a component wakes it,
 * enters it in the run list and queues its Start; the update hooks then reach it only while it is
 * started and enabled. Hooks may change the scene while lists are being walked, so passes count
 * their nesting and removed objects are held until the outermost one ends. Destroy only marks and
 * queues, and the teardown follows LateUpdate, before rendering.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/util/Log.h"

namespace engine {

World* World::current = nullptr;

// While hooks run, any of them may unload a scene or remove objects: what goes is released when
// the outermost pass ends.
class World::HookPass {
public:
    explicit HookPass(World& world) : world(world) { ++world.hookPasses; }
    ~HookPass() {
        // A RemoveNow called from an Update hook takes the count from 1 to 2 and back to 1, so
        // nothing is freed under the loop that is still running.
        if (--world.hookPasses == 0) world.ReleaseRemoved();
    }
    HookPass(const HookPass&) = delete;
    HookPass& operator=(const HookPass&) = delete;

private:
    World& world;
};

World::World() : scheduler(std::make_unique<SequenceScheduler>(gameClock)) {
    // Worlds nest: the newest is current and its destructor hands back the one before, so they
    // must end in reverse order of creation.
    previous = current;
    current = this;
    Time::Bind(&gameClock);
}

World::~World() {
    scheduler.reset();  // coroutine frames first: they may hold components
    // Runs while this world is still current but its scheduler is already null, which is why
    // runningSequences() may give none.
    sceneManager.Clear();
    current = previous;
    Time::Bind(current ? &current->gameClock : nullptr);
}

SceneObject* World::CreateObject(std::string name) {
    Scene* scene = sceneManager.ActiveScene();
    if (!scene) scene = &sceneManager.Persistent();
    return scene->CreateObject(std::move(name));
}

namespace {

// `root` and the objects below it whose own flags are all set, in depth-first order: the ones
// whose activity follows root's.
void CollectFollowers(SceneObject& root, std::vector<std::shared_ptr<SceneObject>>& out) {
    out.push_back(root.shared_from_this());
    for (const auto& child : root.children()) {
        if (child->activeSelf()) CollectFollowers(*child, out);
    }
}

}  // namespace

void World::ActivateSubtree(SceneObject& root) {
    // Collected first: the hooks may add, move or destroy objects.
    std::vector<std::shared_ptr<SceneObject>> objects;
    CollectFollowers(root, objects);
    for (const auto& object : objects) {
        // Checked again for each object, since a hook of an earlier one may have destroyed it or
        // switched it off.
        if (!object->live() || !object->activeInHierarchy()) continue;
        auto components = object->components();
        for (const auto& component : components) {
            // Skips a component that an earlier hook took off this object.
            if (component->objectPtr() == object.get()) EnableComponent(*component);
        }
    }
}

// The caller says whether root was active before the change, because its own flag may be off by
// now; CollectFollowers takes root without testing that flag.
void World::DeactivateSubtree(SceneObject& root, bool wasActive) {
    if (!wasActive) return;
    std::vector<std::shared_ptr<SceneObject>> objects;
    CollectFollowers(root, objects);
    for (const auto& object : objects) {
        auto components = object->components();
        for (const auto& component : components) {
            DisableComponent(*component);
            // Stops sequences even where DisableComponent returned early. Disabling a single
            // component does not do this, so its sequences run on.
            scheduler->StopAll(component.get());
        }
    }
}

void World::EnableComponent(Component& c) {
    if (c.destroyed || !c.owner || !c.owner->live() || !c.owner->activeInHierarchy()) return;
    if (!c.awoken) {
        // Set before the hook, so that an EnableComponent call made from inside Awake does not
        // wake it twice.
        c.awoken = true;
        runList.push_back(&c);
        c.Awake();
    }
    // Tested afresh because Awake may have disabled or destroyed the component, or switched its
    // object off.
    if (c.isEnabled && !c.enableHookActive && !c.destroyed && c.owner->activeInHierarchy()) {
        c.enableHookActive = true;
        // A component switched off and on again before its first Start is queued twice;
        // FlushStarts skips the second entry by its started flag.
        if (!c.started) pendingStart.push_back(c.weak_from_this());
        c.OnEnable();
    }
}

void World::DisableComponent(Component& c) {
    if (!c.enableHookActive) return;
    // Cleared first, so a nested call from OnDisable returns at once and the hook runs once for
    // each OnEnable.
    c.enableHookActive = false;
    c.OnDisable();
}

void World::FlushStarts() {
    const HookPass pass(*this);
    // The size is read anew each time round and entries are reached by index, because a Start may
    // enable more components. Those are appended and started in this same flush.
    for (std::size_t i = 0; i < pendingStart.size(); ++i) {
        auto component = pendingStart[i].lock();
        if (!component || component->started || component->destroyed || !component->enableHookActive) continue;
        component->started = true;
        component->Start();
    }
    pendingStart.clear();
}

void World::RunHook(void (Component::*hook)()) {
    const HookPass pass(*this);
    const std::size_t count = runList.size();  // later arrivals wait for their Start
    // Entries leave the run list only in ReleaseRemoved, after the outermost pass, so indexes and
    // raw pointers hold while hooks run.
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = runList[i];
        if (c->started && c->enableHookActive && !c->destroyed) (c->*hook)();
    }
}

void World::StepFrame(Ticks elapsedReal) {
    const int fixedSteps = gameClock.BeginFrame(elapsedReal);
    sceneManager.AdvanceLoads();
    stages.input();
    stages.pointer();

    // Components that came with scene loads or input get their Start before the first fixed step;
    // the second flush serves those enabled during the steps, before Update.
    FlushStarts();
    for (int step = 0; step < fixedSteps; ++step) {
        ++gameClock.fixedStepCount;
        // Each step gets its own time, counted back from the end of the frame. With game time 100,
        // 10 left in the accumulator and a step of 20, two steps run at 70 and 90.
        gameClock.fixedTicks =
            gameClock.gameTicks - gameClock.fixedAccumulator - (fixedSteps - 1 - step) * kFixedStepTicks;
        gameClock.inFixedStep = true;
        RunHook(&Component::FixedUpdate);
        stages.physics();
        scheduler->RunFixedStepPass();
        gameClock.inFixedStep = false;
    }

    FlushStarts();
    RunHook(&Component::Update);
    scheduler->RunFramePass();
    scheduler->RunDelayedCalls();
    stages.animate();

    RunHook(&Component::LateUpdate);
    DestructionPass();
    stages.render();

    scheduler->RunEndOfFramePass();
    stages.present();
}

void World::Destroy(SceneObject* object) {
    // The mark keeps a second Destroy of the same object from queuing it again.
    if (!object || object->markedForDestroy) return;
    object->markedForDestroy = true;
    objectsToDestroy.push_back(object->ref());
}

void World::Destroy(Component* component) {
    if (!component || component->markedForDestroy) return;
    component->markedForDestroy = true;
    componentsToDestroy.push_back(component->self());
}

void World::TearDown(Component& c) {
    // A component may be listed both by itself and through its object; the flag lets its hooks run
    // once.
    if (c.destroyed) return;
    DisableComponent(c);
    scheduler->StopAll(&c);
    scheduler->CancelInvoke(&c);
    // A component that never woke gets no OnDestroy, so that hook can count on Awake having run.
    if (c.awoken) c.OnDestroy();
    c.destroyed = true;
    c.connections.clear();
}

void World::TearDown(SceneObject& object) {
    auto components = object.components();
    for (const auto& component : components) TearDown(*component);
    auto children = object.children();
    for (const auto& child : children) TearDown(*child);
}

void World::DestructionPass() {
    // Objects destroyed by the hooks below go at the next frame's pass.
    auto objects = std::move(objectsToDestroy);
    auto components = std::move(componentsToDestroy);
    objectsToDestroy.clear();
    componentsToDestroy.clear();
    std::vector<std::shared_ptr<SceneObject>> liveObjects;
    std::vector<std::shared_ptr<Component>> liveComponents;
    for (auto& ref : objects) {
        // The handle reads as none if the object went in the meantime, as with a scene unloaded
        // after the Destroy call.
        if (SceneObject* o = ref.Get()) liveObjects.push_back(o->shared_from_this());
    }
    for (auto& ref : components) {
        if (Component* c = ref.Get(); c && c->owner) liveComponents.push_back(c->shared_from_this());
    }
    RemoveNow(liveObjects, liveComponents);
}

void World::RemoveNow(const std::vector<std::shared_ptr<SceneObject>>& objects,
                      const std::vector<std::shared_ptr<Component>>& components) {
    const HookPass pass(*this);  // OnDisable and OnDestroy may remove more
    for (const auto& c : components) TearDown(*c);
    for (const auto& o : objects) TearDown(*o);
    // Owners and parents are cut only after the teardown above, so OnDisable and OnDestroy still
    // find the object they belong to.
    for (const auto& c : components) {
        if (SceneObject* owner = c->owner) std::erase(owner->componentList, c);
        c->owner = nullptr;
    }
    for (const auto& o : objects) o->DetachFromParent();
    removedComponents.insert(removedComponents.end(), components.begin(), components.end());
    removedObjects.insert(removedObjects.end(), objects.begin(), objects.end());
}

void World::ReleaseRemoved() {
    if (!removedObjects.empty() || !removedComponents.empty()) {
        // Raw pointers leave the run list before the shared pointers below let the components go.
        std::erase_if(runList, [](const Component* c) { return c->destroyed; });
        // Once these and the callers' copies go, handles to them read as none.
        const auto objects = std::move(removedObjects);
        const auto components = std::move(removedComponents);
        removedObjects.clear();
        removedComponents.clear();
    }
    sceneManager.ReleaseUnloaded();
}

void World::Pause(bool paused) {
    const HookPass pass(*this);
    const std::size_t count = runList.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = runList[i];
        // Reaches disabled components and those not yet started too, as long as they have woken
        // and their object is active.
        if (!c->destroyed && c->owner && c->owner->activeInHierarchy()) c->OnApplicationPause(paused);
    }
    pauseChanged(paused);
}

void World::Quit() {
    quitting = true;
    {
        const HookPass pass(*this);
        const std::size_t count = runList.size();
        for (std::size_t i = 0; i < count; ++i) {
            Component* c = runList[i];
            if (!c->destroyed && c->owner && c->owner->activeInHierarchy()) c->OnApplicationQuit();
        }
    }
    // Gathered into a separate list first, because removal takes objects out of the scenes' own
    // root lists.
    std::vector<std::shared_ptr<SceneObject>> roots;
    for (std::size_t i = 0; i < sceneManager.SceneCount(); ++i) {
        for (const auto& root : sceneManager.GetSceneAt(i)->roots()) roots.push_back(root);
    }
    for (const auto& root : sceneManager.Persistent().roots()) roots.push_back(root);
    RemoveNow(roots, {});
    sceneManager.Clear();
}

}  // namespace engine
