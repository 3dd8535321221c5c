/*
 * Passes a picture and a name on to the line's widgets and turns OnTap into the tap event, with
 * the node itself as argument so that a listener can read its ChildId.
 */
#include "core/widgets/UILogNode.h"

#include <utility>

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Log.h"

void UILogNode::Fields(engine::FieldBinder& f) {
    f("ChildId", ChildId);
    f("ItemRenderer", ItemRenderer);
    f("nameLabel", nameLabel);
}

void UILogNode::SetSprite(std::shared_ptr<engine::Sprite> sprite) {
    if (ItemRenderer) {
        ItemRenderer->sprite = std::move(sprite);
    } else {
        engine::Log::Warning("UILogNode on " + object().name() + ": no picture to show");
    }
}

void UILogNode::SetName(std::string name) {
    if (nameLabel) {
        nameLabel->SetText(std::move(name));
    } else {
        // The name is still intact here, as only the other branch moves from it.
        engine::Log::Warning("UILogNode on " + object().name() + ": no Label for \"" + name + "\"");
    }
}

void UILogNode::SetActive(bool active) { object().SetActive(active); }

void UILogNode::OnTap() { tap(*this); }
