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
    // Fills a scene with the file's objects, through Resources, a step a frame: the file, then each
    // top-level object, then the references between them. The objects join the scene, which is not
    // yet activated, at the last step; its activation wakes them in file order.
    static SceneManager::StagedSceneBuilder Builder(std::string path);

    // The loader Resources uses for scene files.
    static std::shared_ptr<SceneFile> Load(const ResourceFile& file);

private:
    class Staging;

    std::string file;
    std::vector<TemplateNode> roots;
    mutable bool reported = false;  // field warnings are given at the first build only
};

}  // namespace engine
