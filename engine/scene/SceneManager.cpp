#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"

namespace engine {

void SceneManager::Register(int buildIndex, std::string name, SceneBuilder builder) {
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

std::unique_ptr<Scene> SceneManager::Build(const Entry& entry) {
    auto scene = std::make_unique<Scene>(entry.name, entry.buildIndex);
    if (!entry.builder || !entry.builder(*scene)) {
        Log::Error("The scene \"" + entry.name + "\" could not be loaded");
        return nullptr;
    }
    return scene;
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto load = std::make_shared<SceneLoad>();
    const Entry* entry = Find(buildIndex);
    if (!entry) {
        Log::Error("There is no scene with build index " + std::to_string(buildIndex));
        load->failed = true;
        load->isDone = true;
        return load;
    }
    pending.push_back({load, *entry, mode, nullptr, false});
    return load;
}

Scene* SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    const Entry* entry = Find(buildIndex);
    if (!entry) {
        Log::Error("There is no scene with build index " + std::to_string(buildIndex));
        return nullptr;
    }
    auto scene = Build(*entry);
    return scene ? Activate(std::move(scene), mode) : nullptr;
}

void SceneManager::AdvanceLoads() {
    // Each load takes a frame to build and activates at a later frame's start, once allowed.
    for (std::size_t i = 0; i < pending.size();) {
        Pending& p = pending[i];
        if (!p.built) {
            p.built = true;
            p.scene = Build(p.entry);
            if (!p.scene) {
                p.load->failed = true;
                p.load->isDone = true;
                pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            p.load->scene = p.scene.get();
            p.load->progress = 0.9f;
            ++i;
            continue;
        }
        if (!p.load->allowSceneActivation) {
            ++i;
            continue;
        }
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
    if (mode == LoadSceneMode::Single || !active) active = raw;
    raw->isActivated = true;
    auto roots = raw->rootObjects;
    for (const auto& root : roots) root->RefreshHierarchyActive();
    for (const auto& root : roots) {
        if (root->scene() == raw && root->activeInHierarchy()) world.ActivateSubtree(*root);
    }
    sceneLoaded(*raw, mode);
    return raw;
}

void SceneManager::UnloadScene(Scene& scene) {
    auto it = std::find_if(scenes.begin(), scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    if (it == scenes.end()) return;
    std::unique_ptr<Scene> owned = std::move(*it);
    scenes.erase(it);
    if (active == &scene) active = scenes.empty() ? nullptr : scenes.front().get();
    auto roots = owned->rootObjects;
    world.RemoveNow(roots, {});
}

void SceneManager::MergeScenes(Scene& source, Scene& destination) {
    if (&source == &destination) return;
    auto roots = std::move(source.rootObjects);
    source.rootObjects.clear();
    for (auto& root : roots) {
        destination.rootObjects.push_back(root);
        root->SetSceneRecursive(&destination);
    }
    if (destination.isActivated && !source.isActivated) {
        for (auto& root : roots) {
            if (root->activeInHierarchy()) world.ActivateSubtree(*root);
        }
    }
    auto it = std::find_if(scenes.begin(), scenes.end(), [&](const auto& s) { return s.get() == &source; });
    if (it != scenes.end()) scenes.erase(it);
    if (active == &source || !active) active = &destination;
}

Scene& SceneManager::Persistent() {
    if (!persistent) {
        persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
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
    keep.AddRoot(object.shared_from_this());
}

void SceneManager::Clear() {
    pending.clear();
    scenes.clear();
    persistent.reset();
    active = nullptr;
}

}  // namespace engine
