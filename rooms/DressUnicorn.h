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
// its mouth and eyes take the pet's tints, every other part the pet's own picture of that part.
class DressUnicorn : public engine::Component {
public:
    void Fields(engine::FieldBinder& f) override;

    // Dresses the figure as pet `value` and returns the scale its callers give the figure.
    // Parts by name (case counts): "Mouth" in it, the mouth colour; else "Eye", the eye colour;
    // else the pet's part of the same lower-case name, or failing that its "paw" for a "Paw"
    // and its "ear" for an "Ear". A part the pet has no picture for keeps the one it has.
    engine::Vec2 FillData(CatData& data, int value);

    // The parts to tint and dress: the figure's template lists them.
    std::vector<engine::Ref<engine::SpriteRenderer>> catRenderers;
    // The pet the figure shows.
    int SkinID = 0;
    // The pet's own horn, as dressed last.
    std::shared_ptr<engine::Sprite> originalHorn;
};
