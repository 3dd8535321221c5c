/*
 * Draws an ImGui window with the object tree of each scene and, below it, the component fields of
 * the object last clicked. The window is redrawn whenever the panel raises its windows event.
 * DrawTree sets the choice, and DrawFields passes a binder to each component's Fields, so a
 * component lists its fields once and gets an editor here. The widgets write straight into the
 * live objects, with no apply step.
 */
#include "engine/ui/DevInspector.h"

#include <cxxabi.h>
#include <imgui.h>
#include <imgui_stdlib.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/FieldBinder.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/DevPanel.h"

namespace engine {

namespace {

std::string TypeName(const Component& component) {
    int status = 0;
    // The demangler returns a malloc'ed buffer, so it must be released with free. If it fails, the
    // raw type name is shown.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? name.get() : typeid(component).name();
}

// Draws each field as an ImGui widget that edits it.
class ImGuiFieldBinder final : public FieldBinder {
public:
    void Field(std::string_view name, int& value) override { ImGui::InputInt(Label(name), &value); }
    void Field(std::string_view name, float& value) override { ImGui::DragFloat(Label(name), &value, 0.01f); }
    void Field(std::string_view name, bool& value) override { ImGui::Checkbox(Label(name), &value); }
    void Field(std::string_view name, std::string& value) override { ImGui::InputText(Label(name), &value); }
    // ImGui edits two floats starting at x, so x and y must lie next to each other. The three-part
    // vector and the colour rely on the same layout.
    void Field(std::string_view name, Vec2& value) override { ImGui::DragFloat2(Label(name), &value.x, 0.01f); }
    void Field(std::string_view name, Vec3& value) override { ImGui::DragFloat3(Label(name), &value.x, 0.01f); }
    void Field(std::string_view name, Color& value) override { ImGui::ColorEdit4(Label(name), &value.r); }
    void Enum(std::string_view name, int& value, std::span<const EnumName> names) override {
        // With no names to offer, the value is edited as a plain number.
        if (names.empty()) {
            ImGui::InputInt(Label(name), &value);
            return;
        }
        // Starts as the number, so a value that matches no name still shows what it is.
        std::string shown = std::to_string(value);
        for (const EnumName& n : names) {
            if (n.value == value) shown = std::string(n.name);
        }
        // EndCombo may only be called when BeginCombo returned true; TreePop below follows the
        // same rule.
        if (ImGui::BeginCombo(Label(name), shown.c_str())) {
            for (const EnumName& n : names) {
                if (ImGui::Selectable(std::string(n.name).c_str(), n.value == value)) value = n.value;
            }
            ImGui::EndCombo();
        }
    }
    void Object(std::string_view name, Ref<SceneObject>& value) override {
        ImGui::Text("%s: %s", Label(name), value ? value->name().c_str() : "none");
    }
    void ComponentRef(std::string_view name, ComponentSlot&) override { ImGui::Text("%s: (component)", Label(name)); }
    void Resource(std::string_view name, ResourceSlot&) override { ImGui::Text("%s: (resource)", Label(name)); }
    void Struct(std::string_view name, void (*bindFields)(void*, FieldBinder&), void* target) override {
        if (ImGui::TreeNode(Label(name))) {
            // The struct's fields come back through this same binder, so nested structs become
            // nested tree nodes.
            bindFields(target, *this);
            ImGui::TreePop();
        }
    }
    void List(std::string_view name, ListSlot& value) override {
        if (ImGui::TreeNode(Label(name), "%s (%zu)", Label(name), value.Size())) {
            // The size is read again at each step, so the loop stays in range if an edit changes
            // the list.
            for (std::size_t i = 0; i < value.Size(); ++i) value.BindElement(i, *this);
            ImGui::TreePop();
        }
    }

private:
    // ImGui needs a terminated string, which a string_view does not promise. The buffer is shared,
    // so the pointer holds only until the next call with another name.
    const char* Label(std::string_view name) {
        label.assign(name);
        return label.c_str();
    }
    std::string label;
};

}  // namespace

DevInspector::DevInspector(World& world, DevPanel& panel) : world(world) {
    window = panel.windows.Connect([this] { Draw(); });
}

void DevInspector::DrawTree(SceneObject& object) {
    // The address makes the widget ids unique, so objects with the same name do not share state.
    ImGui::PushID(&object);
    bool active = object.activeSelf();
    // The part after ## is an id only and is not shown. SetActive runs only when the box is
    // clicked.
    if (ImGui::Checkbox("##active", &active)) object.SetActive(active);
    ImGui::SameLine();
    // With OpenOnArrow a click on the name chooses the object without unfolding it.
    const int flags = (object.children().empty() ? ImGuiTreeNodeFlags_Leaf : 0) |
                      (chosen.Get() == &object ? ImGuiTreeNodeFlags_Selected : 0) | ImGuiTreeNodeFlags_OpenOnArrow;
    const bool open = ImGui::TreeNodeEx(object.name().c_str(), flags);
    // Asks about the last item drawn, so it must directly follow the tree node.
    if (ImGui::IsItemClicked()) chosen = object.ref();
    if (open) {
        for (const auto& child : object.children()) DrawTree(*child);
        ImGui::TreePop();
    }
    ImGui::PopID();
}

void DevInspector::DrawFields(SceneObject& object) {
    ImGuiFieldBinder binder;
    for (const auto& component : object.components()) {
        // Components often have equal field names, and each has an "enabled" box, so each needs
        // its own id scope.
        ImGui::PushID(component.get());
        if (ImGui::CollapsingHeader(TypeName(*component).c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
            bool enabled = component->enabled();
            if (ImGui::Checkbox("enabled", &enabled)) component->SetEnabled(enabled);
            component->Fields(binder);
        }
        ImGui::PopID();
    }
}

void DevInspector::Draw() {
    ImGui::SetNextWindowSize(ImVec2(360, 420), ImGuiCond_FirstUseEver);
    if (!ImGui::Begin("Objects")) {
        // ImGui wants End even when Begin returns false for a folded window.
        ImGui::End();
        return;
    }
    SceneManager& scenes = world.scenes();
    for (std::size_t i = 0; i < scenes.SceneCount(); ++i) {
        Scene* scene = scenes.GetSceneAt(i);
        // A closed node is skipped together with its TreePop, which is for open nodes only.
        if (!scene || !ImGui::TreeNodeEx(scene->name().c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
        for (const auto& root : scene->roots()) DrawTree(*root);
        ImGui::TreePop();
    }
    // Fetched anew each frame through the reference, so no raw pointer to the chosen object is
    // kept between frames.
    if (SceneObject* object = chosen.Get()) {
        ImGui::Separator();
        ImGui::Text("%s", object->name().c_str());
        DrawFields(*object);
    }
    ImGui::End();
}

}  // namespace engine
