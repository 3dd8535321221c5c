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
    // Where a node's fields come from: its file, and what its references are relative to (none:
    // the root given to BindFields).
    struct Scope {
        std::string_view file;
        SceneObject* root = nullptr;
    };
    struct Made {
        Component* component;
        const TemplateComponent* source;
        const TemplateNode* node;
        Scope scope;
    };
    void Fill(const TemplateNode& node, SceneObject& object, const Scope& scope);
    // The node's components and children; a placed template's come first, in its own scope.
    void AddContent(const TemplateNode& node, SceneObject& object, const Scope& scope);

    std::string_view file;
    bool report;
    std::vector<Made> made;
};

}  // namespace engine
