#pragma once

#include <memory>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite at its object's transform. Negative x scale or flipX mirrors it. No sprite, no
// pixels.
class SpriteRenderer : public Drawable {
public:
    std::shared_ptr<Sprite> sprite;
    Color color{1, 1, 1, 1};
    bool flipX = false;
    bool flipY = false;
    std::shared_ptr<Material> material;

    void Draw(const DrawContext& context) override;
    void Fields(FieldBinder& fields) override;
};

}  // namespace engine
