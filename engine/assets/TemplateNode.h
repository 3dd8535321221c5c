#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/DataNode.h"
#include "engine/util/Math.h"

namespace engine {

class Component;
class ObjectTemplate;

struct TemplateComponent {
    std::string type;
    std::shared_ptr<Component> (*make)();
    DataNode fields;  // the component's JSON object, read at each creation
};

// One object of a template or scene file, parsed once when the file loads:
//   { "name": "Panel", "active": true, "position": [x, y], "rotation": degrees, "scale": [x, y],
//     "components": [ { "type": "Image", ...fields } ], "children": [ ... ] }
// An entry may place another template: { "template": "Prefabs/Doggo", "position": [0, -4] }. Its
// own settings override the template root's, its components and children come after the
// template's, and references inside the template stay relative to the template's root.
// Unknown component types and keys are reported with the file and object, and skipped.
struct TemplateNode {
    std::string name;
    std::string path;  // from the file's top level ("TripCountdown/Panel"), for messages
    bool active = true;
    Vec2 position{0, 0};
    float rotation = 0;
    Vec2 scale{1, 1};
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;
    std::shared_ptr<const ObjectTemplate> instanceOf;  // the template this entry places, if any

    // `object` is consumed (its component objects move into the node). `parentPath` is empty at
    // the top level; `defaultName` names an object that gives none.
    static TemplateNode Parse(DataNode& object, std::string_view file, std::string_view parentPath,
                              std::string_view defaultName);
};

}  // namespace engine
