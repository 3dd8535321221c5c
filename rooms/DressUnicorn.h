#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/util/Math.h"

class CatData;

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

// Turns the shared pet figure, a rig of sprite renderers named after body parts, into one pet:
// its mouth and eyes take the pet's tints, every other part the pet's own picture of that part,
// and its wearable layers the horn, eyes, wings and shirt the pet wears in a room.
class DressUnicorn : public engine::Component {
public:
    using Layer = std::vector<engine::Ref<engine::SpriteRenderer>>;

    void Fields(engine::FieldBinder& f) override;

    // Dresses the figure as pet `value`, in the outfit it wears in `roomID` (-1: the loaded
    // room), and returns the scale its callers give the figure. The figure takes the pet's name
    // in the loaded room.
    // Parts by name (case counts): "Mouth" in it, the mouth colour; else "Eye", the eye colour;
    // else the pet's part of the same lower-case name, or failing that its "paw" for a "Paw"
    // and its "ear" for an "Ear". A part the pet has no picture for keeps the one it has.
    engine::Vec2 FillData(CatData& data, int value, int roomID);

    // Puts on what the shown pet wears in `roomID` (-1: the loaded room).
    void DressUp(int roomID);
    // The wearable at that place in its catalogue; any other index takes the kind off.
    void SetHorn(int hornID);
    void SetEyes(int eyesID);
    void SetWings(int wingsID);
    void SetShirt(int shirtID);
    static void SetClothes(const Layer& layer, const std::shared_ptr<engine::Sprite>& sprite, engine::Color colour);

    // The parts to tint and dress: the figure's template lists them.
    Layer catRenderers;
    // The wearable layers.
    Layer bHorn, bEyesInside, bEyesOutside, bWings, bShirt, bSleeve;
    // The pet the figure shows.
    int SkinID = 0;
    // The pet's own horn, as dressed last; it comes back when the horn is taken off.
    std::shared_ptr<engine::Sprite> originalHorn;
};
