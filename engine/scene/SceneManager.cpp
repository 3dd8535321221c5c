/*
 * Builds registered scenes step by step, activates them and unloads or merges them. LoadSceneAsync
 * queues a load that AdvanceLoads steps and later activates, while LoadScene runs the same steps
 * in one call; both end in Activate. Unloaded scenes wait in a separate list until
 * ReleaseUnloaded, because a hook of theirs may still be running.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"

namespace engine {

void SceneManager::Register(int buildIndex, std::string name, SceneBuilder builder) {
    // A one-call builder becomes a staged one with a single step, which reports 1 when it succeeds
    // and none when it fails. Both kinds then load through the same path.
    Register(buildIndex, std::move(name), StagedSceneBuilder([builder = std::move(builder)](Scene& scene) {
                 return SceneBuildStep([builder, &scene]() -> std::optional<float> {
                     if (builder && builder(scene)) return 1.0f;
                     return std::nullopt;
                 });
             }));
}

void SceneManager::Register(int buildIndex, std::string name, StagedSceneBuilder builder) {
    entries.push_back({buildIndex, std::move(name), std::move(builder)});
}

const SceneManager::Entry* SceneManager::Find(int buildIndex) const {
    for (const Entry& entry : entries) {
        if (entry.buildIndex == buildIndex) return &entry;
    }
    return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
    for (const auto& scene : scenes) {
        if (scene->buildIndex() == buildIndex) return scene.get();
    }
    return nullptr;
}

SceneManager::Pending SceneManager::Begin(const Entry& entry, std::shared_ptr<SceneLoad> load,
                                          LoadSceneMode mode) const {
    Pending pending{std::move(load), mode, std::make_unique<Scene>(entry.name, entry.buildIndex), {}, entry.name};
    // The steps hold on to the scene, which stays where it is until it is activated.
    if (entry.builder) pending.step = entry.builder(*pending.scene);
    return pending;
}

bool SceneManager::Advance(Pending& p) {
    // A missing step reads as a failure, which covers an entry without a builder and a builder
    // that gave no steps.
    const std::optional<float> share = p.step ? p.step() : std::nullopt;
    if (!share) {
        Log::Error("The scene \"" + p.name + "\" could not be loaded");
        return false;
    }
    // Dropping the step is the sign that the scene is built; LoadScene and AdvanceLoads both test
    // it.
    if (*share >= 1.0f) p.step = nullptr;
    // The share is scaled to the built limit: half done shows as 0.45. Values outside 0..1 are
    // clamped first.
    if (p.load) p.load->progress = SceneLoad::kBuilt * std::clamp(*share, 0.0f, 1.0f);
    return true;
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto load = std::make_shared<SceneLoad>();
    const Entry* entry = Find(buildIndex);
    if (!entry) {
        Log::Error("There is no scene with build index " + std::to_string(buildIndex));
        load->failed = true;
        // A failed load also counts as done, so code waiting for isDone does not wait forever; it
        // must check failed as well.
        load->isDone = true;
        return load;
    }
    pending.push_back(Begin(*entry, load, mode));
    return load;
}

Scene* SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    const Entry* entry = Find(buildIndex);
    if (!entry) {
        Log::Error("There is no scene with build index " + std::to_string(buildIndex));
        return nullptr;
    }
    Pending now = Begin(*entry, nullptr, mode);
    // The body runs at least once, so a load with no steps reaches Advance and is reported instead
    // of being activated empty.
    do {
        if (!Advance(now)) return nullptr;
    } while (now.step);
    return Activate(std::move(now.scene), mode);
}

void SceneManager::AdvanceLoads() {
    // A load builds a share of its scene each frame and activates at a later frame's start, once allowed.
    for (std::size_t i = 0; i < pending.size();) {
        Pending& p = pending[i];
        if (p.step) {
            if (!Advance(p)) {
                p.load->failed = true;
                p.load->isDone = true;
                pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
                // The index stays, since the next load has moved into this slot.
                continue;
            }
            // The scene can be reached through the load from here on, before it is activated.
            if (!p.step) p.load->scene = p.scene.get();
            ++i;
            continue;
        }
        if (!p.load->allowSceneActivation) {
            ++i;
            continue;
        }
        // The load, scene and mode are taken out first because erasing the entry ends the
        // reference p. The entry goes before activation, as hooks and sceneLoaded handlers may
        // queue new loads and so change the list.
        auto load = p.load;
        auto scene = std::move(p.scene);
        const LoadSceneMode mode = p.mode;
        pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
        Activate(std::move(scene), mode);
        load->progress = 1.0f;
        load->isDone = true;
    }
}

Scene* SceneManager::Activate(std::unique_ptr<Scene> scene, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        while (!scenes.empty()) UnloadScene(*scenes.back());
        world.clock().levelLoadTicks = world.clock().gameTicks;
    }
    Scene* raw = scene.get();
    scenes.push_back(std::move(scene));
    // An additive load becomes the active scene only when there is none yet.
    if (mode == LoadSceneMode::Single || !active) active = raw;
    raw->isActivated = true;
    // A copy, because hooks may add, move or destroy top-level objects during the loops. It also
    // keeps the objects alive until activation ends.
    auto roots = raw->rootObjects;
    // The active flags of every root are brought up to date before the first hook runs.
    for (const auto& root : roots) root->RefreshHierarchyActive();
    for (const auto& root : roots) {
        // Checked anew for each root, since the hooks of an earlier one may have moved it to
        // another scene or deactivated it.
        if (root->scene() == raw && root->activeInHierarchy()) world.ActivateSubtree(*root);
    }
    sceneLoaded(*raw, mode);
    return raw;
}

void SceneManager::UnloadScene(Scene& scene) {
    auto it = std::find_if(scenes.begin(), scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    // A scene outside the list, such as the persistent one or one already unloaded, is left alone.
    if (it == scenes.end()) return;
    unloaded.push_back(std::move(*it));
    scenes.erase(it);
    // The first scene still loaded takes over, or none.
    if (active == &scene) active = scenes.empty() ? nullptr : scenes.front().get();
    auto roots = scene.rootObjects;
    world.RemoveNow(roots, {});
}

void SceneManager::MergeScenes(Scene& source, Scene& destination) {
    if (&source == &destination) return;
    auto roots = std::move(source.rootObjects);
    source.rootObjects.clear();
    // Every root changes scene before any is activated, so hooks find the merged scene complete.
    for (auto& root : roots) {
        destination.rootObjects.push_back(root);
        root->SetSceneRecursive(&destination);
    }
    // Objects from an activated source were activated there already and must not be activated
    // twice.
    if (destination.isActivated && !source.isActivated) {
        for (auto& root : roots) {
            if (root->activeInHierarchy()) world.ActivateSubtree(*root);
        }
    }
    auto it = std::find_if(scenes.begin(), scenes.end(), [&](const auto& s) { return s.get() == &source; });
    // This destroys a listed source, so references to it end here.
    if (it != scenes.end()) scenes.erase(it);
    if (active == &source || !active) active = &destination;
}

Scene& SceneManager::Persistent() {
    if (!persistent) {
        persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
        // It never passes through Activate, so it is marked activated at once and objects moved
        // into it count as live.
        persistent->isActivated = true;
    }
    return *persistent;
}

void SceneManager::DontDestroyOnLoad(SceneObject& object) {
    if (object.parent()) {
        Log::Warning("Only a top-level object survives scene loads: \"" + object.name() + "\"");
        return;
    }
    Scene& keep = Persistent();
    if (object.scene() == &keep) return;
    // An object already active in an activated scene stays active through the move, so AddRoot
    // triggers no activation or deactivation.
    keep.AddRoot(object.shared_from_this());
}

void SceneManager::Clear() {
    pending.clear();
    scenes.clear();
    unloaded.clear();
    persistent.reset();
    active = nullptr;
}

}  // namespace engine
