#include "engine/assets/TemplateBuilder.h"

#include "engine/assets/DataReader.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {

std::shared_ptr<SceneObject> TemplateBuilder::Build(const TemplateNode& node) {
    auto object = SceneObject::CreateDetached(node.name);
    Fill(node, *object);
    return object;
}

void TemplateBuilder::Fill(const TemplateNode& node, SceneObject& object) {
    object.SetActive(node.active);
    Transform& transform = object.transform();
    transform.SetLocalPosition(node.position);
    transform.SetLocalRotation(node.rotation);
    transform.SetLocalScale(node.scale);
    for (const TemplateComponent& source : node.components) {
        std::shared_ptr<Component> component = source.make();
        made.push_back({component.get(), &source, &node});
        object.AddComponent(std::move(component));
    }
    for (const TemplateNode& child : node.children) {
        auto childObject = SceneObject::CreateDetached(child.name);
        childObject->SetParent(&object, false);  // before its own children: each attach stays cheap
        Fill(child, *childObject);
    }
}

void TemplateBuilder::BindFields(SceneObject& root, bool rootIsObject) {
    for (const Made& m : made) {
        DataReader reader(m.source->fields, ReadScope{file, m.node->path, &root, report, rootIsObject}, m.source->type);
        m.component->Fields(reader);
        reader.ReportUnread({"type"});
    }
    made.clear();
}

}  // namespace engine
