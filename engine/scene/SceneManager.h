#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/util/Event.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

// A scene load in progress. Its progress rises as the scene's objects are built, a share a frame,
// and stops at 0.9 until activation is allowed; activation then happens at the start of the next
// frame.
struct SceneLoad {
    static constexpr float kBuilt = 0.9f;
    float progress = 0.0f;
    bool allowSceneActivation = true;
    bool isDone = false;
    Scene* scene = nullptr;  // set once its objects exist
    bool failed = false;
};

class World;

class SceneManager {
public:
    explicit SceneManager(World& world) : world(world) {}

    // Fills a new scene with its objects (from its file); false when it could not be loaded.
    using SceneBuilder = std::function<bool(Scene&)>;
    // Adds a share of a scene's objects at each call, a call a frame: how far it is (1: done), or
    // none when the scene cannot be loaded. A load's progress follows it.
    using SceneBuildStep = std::function<std::optional<float>()>;
    using StagedSceneBuilder = std::function<SceneBuildStep(Scene&)>;

    // The scene list: splash 0, game 1.
    void Register(int buildIndex, std::string name, SceneBuilder builder);
    void Register(int buildIndex, std::string name, StagedSceneBuilder builder);

    std::shared_ptr<SceneLoad> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Additive);
    // Loads and activates at once (the start of the program).
    Scene* LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Moves every object of `source` into `destination` and drops `source`.
    void MergeScenes(Scene& source, Scene& destination);
    void UnloadScene(Scene& scene);

    Scene* ActiveScene() const { return active; }
    void SetActiveScene(Scene* scene) { if (scene) active = scene; }
    Scene* GetSceneByBuildIndex(int buildIndex) const;
    std::size_t SceneCount() const { return scenes.size(); }
    Scene* GetSceneAt(std::size_t i) const { return i < scenes.size() ? scenes[i].get() : nullptr; }
    // Objects that survive single loads live here.
    Scene& Persistent();
    void DontDestroyOnLoad(class SceneObject& object);

    // Raised when a scene has been activated.
    Event<Scene&, LoadSceneMode> sceneLoaded;

    // Steps the loads in progress; the world calls it at the start of each frame.
    void AdvanceLoads();
    // Frees the scenes unloaded since the last call; the world calls it once no hook is running.
    void ReleaseUnloaded() { unloaded.clear(); }
    // Drops every scene (the world's teardown).
    void Clear();

private:
    struct Entry {
        int buildIndex;
        std::string name;
        StagedSceneBuilder builder;
    };
    struct Pending {
        std::shared_ptr<SceneLoad> load;
        LoadSceneMode mode;
        std::unique_ptr<Scene> scene;
        SceneBuildStep step;  // empty once the scene is built
        std::string name;
    };
    const Entry* Find(int buildIndex) const;
    // A new scene and the steps that fill it; no steps when the builder has none to give.
    Pending Begin(const Entry& entry, std::shared_ptr<SceneLoad> load, LoadSceneMode mode) const;
    // Runs one build step: false, with an error line, when the scene could not be loaded.
    static bool Advance(Pending& pending);
    Scene* Activate(std::unique_ptr<Scene> scene, LoadSceneMode mode);

    World& world;
    std::vector<Entry> entries;
    std::vector<std::unique_ptr<Scene>> scenes;
    std::vector<std::unique_ptr<Scene>> unloaded;  // their objects may still be in a running hook
    std::vector<Pending> pending;
    std::unique_ptr<Scene> persistent;
    Scene* active = nullptr;
};

}  // namespace engine
