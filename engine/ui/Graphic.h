#pragma once

#include <memory>

#include "engine/render/DrawContext.h"
#include "engine/render/Material.h"
#include "engine/render/Rect.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

// Something an interface element shows in its rectangle, and a tap target when raycastTarget is
// set. Drawn by its canvas in hierarchy order, faded by canvas groups.
class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
    std::shared_ptr<Material> material;
    // Set by buttons and other controls for their pressed and disabled looks; multiplies color.
    Color tint{1, 1, 1, 1};

    // `alpha` is the product of the canvas groups above.
    virtual void DrawGraphic(const DrawContext& context, float alpha) = 0;
    // Whether a point in local units hits this graphic.
    virtual bool HitTest(Vec2 local) const;
    void Fields(FieldBinder& fields) override;

    RectTransform* rectTransform() const;
    // The RectTransform's rectangle; an empty one at the pivot without it.
    Rect rect() const;
    Color DrawColor(float alpha) const;
};

}  // namespace engine
