/*
 * Turns one JSON object, and its children by recursion, into a TemplateNode. Parse settles the
 * name and path first, because later messages and the children's paths use them; then it binds the
 * entry's own settings over the defaults or over those of a placed template, and last takes the
 * components and children. Wrong components, children and lists are warned of and left out, so a
 * node still results. Component types are looked up here, so they must be registered before a file
 * is parsed.
 */
#include "engine/assets/TemplateNode.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/DataReader.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/util/Log.h"

namespace engine {
namespace {

// The object's own settings, bound like any fields so that wrong kinds are reported the same way.
struct Header {
    TemplateNode& node;
    void Fields(FieldBinder& f) {
        f("name", node.name);
        f("active", node.active);
        f("position", node.position);
        f("rotation", node.rotation);
        f("scale", node.scale);
    }
};

// The member's array, or null; anything else is reported.
DataNode* ListMember(DataNode& object, std::string_view key, const std::string& where) {
    // Found by index to reach the member in place: Parse moves component data out of the list and
    // hands the children on to be consumed.
    const int index = object.IndexOf(key);
    if (index < 0) return nullptr;
    DataNode& list = object.members[static_cast<std::size_t>(index)].value;
    if (list.IsArray()) return &list;
    Log::Warning(where + ": \"" + std::string(key) + "\" should be a list; skipped");
    return nullptr;
}

// The template an entry places, or none (reported) when it names one that does not load.
std::shared_ptr<const ObjectTemplate> PlacedTemplate(const DataNode& object, const std::string& where) {
    const DataNode* path = object.Find("template");
    if (!path) return nullptr;
    if (!path->IsString()) {
        Log::Warning(where + ": \"template\" should be a resource path; placed without it");
        return nullptr;
    }
    auto placed = Resources::Load<ObjectTemplate>(path->text);  // a missing file is reported there
    if (!placed) Log::Error(where + ": template \"" + path->text + "\" did not load; placed without it");
    return placed;
}

}  // namespace

TemplateNode TemplateNode::Parse(DataNode& object, std::string_view file, std::string_view parentPath,
                                 std::string_view defaultName) {
    TemplateNode node;
    node.name = defaultName;
    const DataNode* name = object.Find("name");
    // The object's own path is not known yet, since its name may come from the template, so
    // messages about the placement name only the parent.
    const std::string placedWhere = std::string(file) + (parentPath.empty() ? std::string(": a top-level object")
                                                                             : ": an object under \"" + std::string(parentPath) + "\"");
    if (auto placed = PlacedTemplate(object, placedWhere)) {
        // The template's root settings, unless the entry gives its own.
        const TemplateNode& root = placed->root;
        // Components and children are not copied: they stay in the shared template, and
        // TemplateBuilder adds them through instanceOf.
        node.name = root.name;
        node.active = root.active;
        node.position = root.position;
        node.rotation = root.rotation;
        node.scale = root.scale;
        node.instanceOf = std::move(placed);
    }
    // Read ahead of the other settings because the path needs it; a name that is not a string
    // leaves the default or the template's.
    if (name && name->IsString()) node.name = name->text;
    node.path = parentPath.empty() ? node.name : std::string(parentPath) + "/" + node.name;
    const std::string where = std::string(file) + ": object \"" + node.path + "\"";

    Header header{node};
    DataReader reader(object, ReadScope{file, node.path, nullptr, true}, {});
    header.Fields(reader);
    // These keys are handled outside the header, so they must not count as unknown.
    reader.ReportUnread({"components", "children", "template"});

    if (DataNode* components = ListMember(object, "components", where)) {
        for (DataNode& component : components->items) {
            const DataNode* type = component.Find("type");
            if (!type || !type->IsString()) {
                Log::Warning(where + ": a component without \"type\", skipped");
                continue;
            }
            // Copied, because the type node lies inside the component that is moved away below.
            std::string typeName = type->text;
            const ComponentRegistry::Entry* entry = ComponentRegistry::Find(typeName);
            if (!entry) {
                Log::Warning(where + ": unknown component type \"" + typeName + "\", skipped");
                continue;
            }
            node.components.push_back({std::move(typeName), entry->make, std::move(component)});
        }
    }
    if (DataNode* children = ListMember(object, "children", where)) {
        node.children.reserve(children->items.size());
        for (DataNode& child : children->items) {
            if (!child.IsObject()) {
                Log::Warning(where + ": a child that is not an object, skipped");
                continue;
            }
            node.children.push_back(Parse(child, file, node.path, "GameObject"));
        }
    }
    return node;
}

}  // namespace engine
