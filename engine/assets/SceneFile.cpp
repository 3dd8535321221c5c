#include "engine/assets/SceneFile.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Log.h"

namespace engine {

SceneManager::SceneBuilder SceneFile::Builder(std::string path) {
    return [path = std::move(path)](Scene& scene) {
        auto loaded = Resources::Load<SceneFile>(path);
        if (!loaded) return false;
        loaded->Build(scene);
        return true;
    };
}

void SceneFile::Build(Scene& scene) const {
    // The top-level objects are built under one holder, so that references can reach across them.
    auto holder = SceneObject::CreateDetached({});
    TemplateBuilder builder(file, !reported);
    reported = true;
    for (const TemplateNode& node : roots) builder.Build(node)->SetParent(holder.get(), false);
    builder.BindFields(*holder, false);
    const auto objects = holder->children();
    for (const auto& object : objects) scene.AddRoot(object);
}

std::shared_ptr<SceneFile> SceneFile::Load(const ResourceFile& file) {
    auto document = DataNode::Read(file);
    if (!document) return nullptr;
    const std::string where = file.file.string();
    if (!document->IsArray()) {
        Log::Error(where + ": not a scene file (a scene is a list of objects)");
        return nullptr;
    }
    auto loaded = std::make_shared<SceneFile>();
    loaded->file = where;
    for (DataNode& object : document->items) {
        if (!object.IsObject()) {
            Log::Warning(where + ": a top-level entry that is not an object, skipped");
            continue;
        }
        loaded->roots.push_back(TemplateNode::Parse(object, where, {}, "GameObject"));
    }
    return loaded;
}

}  // namespace engine
