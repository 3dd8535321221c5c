#include "engine/assets/SceneFile.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Log.h"

namespace engine {

// One scene's build from its file. The top-level objects are built under one holder, so that
// references can reach across them.
class SceneFile::Staging {
public:
    Staging(std::shared_ptr<const SceneFile> file, Scene& scene)
        : file(std::move(file)), scene(scene), holder(SceneObject::CreateDetached({})),
          builder(this->file->file, !this->file->reported) {
        this->file->reported = true;
    }

    // The share done after building the next object, or all of them bound and in the scene.
    float Step() {
        const std::size_t count = file->roots.size();
        if (next < count) {
            builder.Build(file->roots[next++])->SetParent(holder.get(), false);
            return static_cast<float>(next) / static_cast<float>(count + 1);
        }
        builder.BindFields(*holder, false);
        const auto objects = holder->children();
        for (const auto& object : objects) scene.AddRoot(object);
        return 1.0f;
    }

private:
    std::shared_ptr<const SceneFile> file;
    Scene& scene;
    std::shared_ptr<SceneObject> holder;
    TemplateBuilder builder;
    std::size_t next = 0;
};

SceneManager::StagedSceneBuilder SceneFile::Builder(std::string path) {
    return [path = std::move(path)](Scene& scene) {
        // The file is read at the first step, which counts as no share of the objects yet.
        return SceneManager::SceneBuildStep(
            [path, &scene, staging = std::shared_ptr<Staging>()]() mutable -> std::optional<float> {
                if (!staging) {
                    auto loaded = Resources::Load<SceneFile>(path);
                    if (!loaded) return std::nullopt;
                    staging = std::make_shared<Staging>(std::move(loaded), scene);
                    return 0.0f;
                }
                return staging->Step();
            });
    };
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
