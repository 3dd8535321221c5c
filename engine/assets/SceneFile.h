#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TemplateNode.h"
#include "engine/scene/SceneManager.h"

namespace engine {

class Scene;
struct ResourceFile;

// A scene authored as a JSON file of the resources: a list of top-level objects in the template
// format. References ("#Canvas/HUD:Label") start at the scene's top level. The program lists its
// scenes with it:
//   world.scenes().Register(0, "Splash", SceneFile::Builder("Scenes/Splash"));
class SceneFile {
public:
    // Fills a scene with the file's objects, through Resources.
    static SceneManager::SceneBuilder Builder(std::string path);

    // Adds the objects to a scene that is not yet activated; its activation wakes them in file order.
    void Build(Scene& scene) const;

    // The loader Resources uses for scene files.
    static std::shared_ptr<SceneFile> Load(const ResourceFile& file);

private:
    std::string file;
    std::vector<TemplateNode> roots;
    mutable bool reported = false;  // field warnings are given at the first build only
};

}  // namespace engine
