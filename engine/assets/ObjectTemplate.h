#pragma once

#include <memory>
#include <string>

#include "engine/assets/TemplateNode.h"

namespace engine {

class SceneObject;
struct ResourceFile;

// An object tree authored as a JSON file of the resources (see TemplateNode for the format),
// parsed once when it loads: Resources::Load<ObjectTemplate>("Rooms/Room_0/Prefab/Room_0").
// A root without a name takes the file's. References inside it ("#Panel/Seconds",
// "#Panel/Seconds:Label") are relative to its root.
class ObjectTemplate {
public:
    const std::string& name() const { return root.name; }

    // The loader Resources uses for templates.
    static std::shared_ptr<ObjectTemplate> Load(const ResourceFile& file);

private:
    friend SceneObject* Instantiate(const ObjectTemplate& source, SceneObject* parent);
    friend struct TemplateNode;     // an entry that places this template takes the root's settings
    friend class TemplateBuilder;  // builds placed templates inside other files

    std::string file;
    TemplateNode root;
    mutable bool reported = false;  // field warnings are given at the first creation only
};

// Creates the template's objects under `parent`, or at the top level of the active scene. The
// whole tree is built and its fields bound before it is attached, so every creation hook runs in
// file order (depth-first) before any start hook. Returns the new root.
SceneObject* Instantiate(const ObjectTemplate& source, SceneObject* parent = nullptr);
// The same for a template as loaded; none logs an error and gives none.
SceneObject* Instantiate(const std::shared_ptr<ObjectTemplate>& source, SceneObject* parent = nullptr);

}  // namespace engine
