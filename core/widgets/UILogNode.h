#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/util/Event.h"

// One tappable line of a log list: a picture and a name.
class UILogNode : public engine::Component {
public:
    engine::Event<UILogNode&> tap;
    int ChildId = 0;  // its place in the list
    engine::Ref<engine::Image> ItemRenderer;
    engine::Ref<engine::Label> nameLabel;

    void SetSprite(std::shared_ptr<engine::Sprite> sprite);
    void SetName(std::string name);
    void SetActive(bool active);
    void OnTap();

    void Fields(engine::FieldBinder& f) override;
};
