#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
}

// One slot of the item album: an owned item's picture, which a tap selects, or the unknown
// item's picture on a dimmed slot.
class ItemSlot : public engine::Component {
public:
    void Fields(engine::FieldBinder& f) override;

    void InjectData(std::shared_ptr<engine::Sprite> picture, int ItemId);
    void DisableSlot();
    void BlockSlot();
    void SelectSlot();
    void DeselectSlot();
    // The slot's button: selects an owned item, ignores the rest.
    void OnTap();

    engine::Ref<engine::Image> ItemRenderer;
    int ItemId = -1;
    bool unlocked = false;

private:
    engine::Image* Background();

    engine::Ref<engine::Image> BackgroundRenderer;
};
