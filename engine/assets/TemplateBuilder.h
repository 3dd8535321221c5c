#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/TemplateNode.h"

namespace engine {

class Component;
class SceneObject;

// Makes objects from parsed template nodes in two passes: first the whole detached tree, then the
// fields of every component in file order, so that "#Path" references find objects that come later
// in the file. Nothing is alive until the caller attaches the tree.
class TemplateBuilder {
public:
    // `report`: warn of wrong and unknown fields (the first creation from a file does).
    TemplateBuilder(std::string_view file, bool report) : file(file), report(report) {}

    std::shared_ptr<SceneObject> Build(const TemplateNode& node);
    // References are relative to `root`; "#" names it when it is one of the built objects.
    void BindFields(SceneObject& root, bool rootIsObject);

private:
    struct Made {
        Component* component;
        const TemplateComponent* source;
        const TemplateNode* node;
    };
    void Fill(const TemplateNode& node, SceneObject& object);

    std::string_view file;
    bool report;
    std::vector<Made> made;
};

}  // namespace engine
