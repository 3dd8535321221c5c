#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/util/Math.h"
#include "rooms/wardrobe/BoutiqueSObject.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

// One cell of the wardrobe's grid: a wearable's picture on a background that says how it is had,
// gold for coins, purple for gems, its own colour once owned, with its price and a new mark.
// A cell without a price the wallet can pay stays clear and cannot be chosen.
class BoutiqueSlot : public engine::Component {
public:
    void Fields(engine::FieldBinder& f) override;

    void InjectData(std::shared_ptr<BoutiqueSObject> obj);
    void DisableSlot();
    void SelectSlot();
    void DeselectSlot();
    // Bound to the cell's button.
    void OnTap();
    const std::shared_ptr<BoutiqueSObject>& GetSlotObj() const { return slotObj; }
    bool IsShown() const { return shown; }
    bool IsUnlocked() const { return unlocked; }

    engine::Ref<engine::Image> ItemRenderer;
    engine::Ref<engine::Label> goldCost;
    engine::Ref<engine::Label> gemCost;
    engine::Ref<engine::SceneObject> isNewObj;
    engine::Color goldColor{1, 0.85f, 0.35f, 1};
    engine::Color gemColor{0.75f, 0.55f, 1, 1};
    engine::Color ownColor{0.55f, 0.8f, 1, 1};
    engine::Color selectedColor{0.5f, 1, 0.5f, 1};
    engine::Color transparent{0, 0, 0, 0};

private:
    engine::Image* Background();
    void SetBackground(engine::Color colour);

    engine::Ref<engine::Image> background;
    std::shared_ptr<BoutiqueSObject> slotObj;
    engine::Color bgUnselectedColor{0, 0, 0, 0};
    bool unlocked = false;
    bool shown = false;
};
