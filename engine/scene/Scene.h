#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

// A loaded scene: its top-level objects. Until it is activated its objects exist but their
// components receive no hooks.
class Scene {
public:
    Scene(std::string name, int buildIndex) : sceneName(std::move(name)), index(buildIndex) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return sceneName; }
    int buildIndex() const { return index; }
    bool activated() const { return isActivated; }

    const std::vector<std::shared_ptr<SceneObject>>& roots() const { return rootObjects; }
    // A new top-level object; its components' hooks run when they are added (scene activated).
    SceneObject* CreateObject(std::string name);
    // Adopts a detached object (a template's tree) as a top-level object.
    SceneObject* AddRoot(std::shared_ptr<SceneObject> root);
    // A top-level object by name, or a path below it ("Canvas/HUD/Coins"); inactive ones too.
    SceneObject* Find(std::string_view path) const;

private:
    friend class SceneObject;
    friend class SceneManager;
    friend class World;

    std::string sceneName;
    int index;
    bool isActivated = false;
    std::vector<std::shared_ptr<SceneObject>> rootObjects;
};

}  // namespace engine
