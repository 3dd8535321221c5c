/*
 * Turns a JSON file into a parsed template tree, then builds scene objects from that tree on
 * request. Load checks and parses the document once; Instantiate settles the destination first,
 * builds and binds a detached tree, and attaches it last. The pointer it returns does not own the
 * new root.
 */
#include "engine/assets/ObjectTemplate.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"

namespace engine {

std::shared_ptr<ObjectTemplate> ObjectTemplate::Load(const ResourceFile& file) {
    auto document = DataNode::Read(file);
    if (!document) return nullptr;
    const std::string where = file.file.string();
    if (!document->IsObject() || document->Find("type")) {
        Log::Error(where + ": not an object template (a template is one object; a data asset names a \"type\")");
        return nullptr;
    }
    auto loaded = std::make_shared<ObjectTemplate>();
    loaded->file = where;
    loaded->root = TemplateNode::Parse(*document, where, {}, file.name());
    return loaded;
}

SceneObject* Instantiate(const ObjectTemplate& source, SceneObject* parent) {
    Scene* scene = nullptr;
    // Only a call without a parent needs a world. With no active scene the tree goes to the
    // persistent one, and a missing world ends the call before anything is built.
    if (!parent) {
        World* world = World::Current();
        if (!world) {
            Log::Error("Instantiate \"" + source.name() + "\": there is no world to put it in");
            return nullptr;
        }
        scene = world->scenes().ActiveScene();
        if (!scene) scene = &world->scenes().Persistent();
    }
    TemplateBuilder builder(source.file, !source.reported);
    source.reported = true;
    // This local handle keeps the detached tree alive until SetParent or AddRoot below.
    std::shared_ptr<SceneObject> root = builder.Build(source.root);
    builder.BindFields(*root, true);
    if (parent) {
        root->SetParent(parent, false);
    } else {
        scene->AddRoot(root);
    }
    return root.get();
}

SceneObject* Instantiate(const std::shared_ptr<ObjectTemplate>& source, SceneObject* parent) {
    if (!source) {
        Log::Error("Instantiate: no template (it did not load)");
        return nullptr;
    }
    return Instantiate(*source, parent);
}

}  // namespace engine
