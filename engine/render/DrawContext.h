#pragma once

#include "engine/render/Rect.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene/Transform.h"

namespace engine {

class Sprite;

// What a drawable needs while the renderer walks the frame: the back end and the map from world
// units (y up) to target pixels (y down).
struct DrawContext {
    RenderBackend& backend;
    Affine2 worldToPixels;
    int targetWidth = 0;
    int targetHeight = 0;

    // Draws `source` of the texture (texture pixels; empty = all of it) over the rectangle `local`
    // (y up) of an object placed by `world`.
    void DrawRect(const Texture* texture, const Rect& source, const Affine2& world, const Rect& local, Color color) const;
    // A sprite at its pivot; flips mirror it about the pivot.
    void DrawSprite(const Sprite& sprite, const Affine2& world, Color color, bool flipX = false, bool flipY = false) const;
    Vec2 ToPixels(const Affine2& world, Vec2 local) const { return worldToPixels.Apply(world.Apply(local)); }
};

}  // namespace engine
