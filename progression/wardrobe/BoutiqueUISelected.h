#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/util/Math.h"
#include "rooms/wardrobe/eBoutiqueTypes.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

// The badge of one kind of wearable above the grid: the kind's icon while nothing is chosen,
// else the chosen wearable with a button that takes it off.
class BoutiqueUISelected : public engine::Component {
public:
    void Fields(engine::FieldBinder& f) override;

    // No picture: the same as Unequip.
    void Equip(const std::shared_ptr<engine::Sprite>& img, engine::Color baseColor = {1, 1, 1, 1});
    void Unequip();
    void SetColor(engine::Color value);
    // The tabs set the colour as "#RRGGBB".
    void SetColorText(const std::string& value);

    eBoutiqueTypes type = eBoutiqueTypes::Horn;
    engine::Ref<engine::SceneObject> unequipBtn;
    engine::Ref<engine::Image> typeImg;
    engine::Ref<engine::Image> bgImg;
    engine::Ref<engine::Image> itemImg;
};
