/*
 * Creates the objects and components of a node tree first, noting each component with its source
 * and scope in one list, and reads the fields from that list only when BindFields is called. The
 * scope says which file and which root a component's references belong to. The notes are raw
 * pointers, so the nodes and the built objects must still exist when the fields are bound.
 */
#include "engine/assets/TemplateBuilder.h"

#include "engine/assets/DataReader.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {

std::shared_ptr<SceneObject> TemplateBuilder::Build(const TemplateNode& node) {
    auto object = SceneObject::CreateDetached(node.name);
    Fill(node, *object, Scope{file});
    return object;
}

void TemplateBuilder::Fill(const TemplateNode& node, SceneObject& object, const Scope& scope) {
    object.SetActive(node.active);
    Transform& transform = object.transform();
    transform.SetLocalPosition(node.position);
    transform.SetLocalRotation(node.rotation);
    transform.SetLocalScale(node.scale);
    AddContent(node, object, scope);
}

void TemplateBuilder::AddContent(const TemplateNode& node, SceneObject& object, const Scope& scope) {
    // The placed template's root adds its content to this same object, not to a child, so "#" in
    // the template's file means this object, a different one for each placement.
    if (node.instanceOf) AddContent(node.instanceOf->root, object, Scope{node.instanceOf->file, &object});
    for (const TemplateComponent& source : node.components) {
        std::shared_ptr<Component> component = source.make();
        // Noted before the move below empties the pointer.
        made.push_back({component.get(), &source, &node, scope});
        object.AddComponent(std::move(component));
    }
    for (const TemplateNode& child : node.children) {
        auto childObject = SceneObject::CreateDetached(child.name);
        childObject->SetParent(&object, false);  // before its own children: each attach stays cheap
        Fill(child, *childObject, scope);
    }
}

void TemplateBuilder::BindFields(SceneObject& root, bool rootIsObject) {
    for (const Made& m : made) {
        // A placed template's references start at its own root, which is an object.
        const ReadScope scope = m.scope.root ? ReadScope{m.scope.file, m.node->path, m.scope.root, report, true}
                                             : ReadScope{m.scope.file, m.node->path, &root, report, rootIsObject};
        DataReader reader(m.source->fields, scope, m.source->type);
        m.component->Fields(reader);
        reader.ReportUnread({"type"});
    }
    made.clear();
}

}  // namespace engine
