#pragma once

#include <memory>
#include <string>

#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

// A picture (or part of one) with a pivot, drawn 100 pixels to a world unit.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;                  // in texture pixels, rows from the top
    Vec2 pivot{0.5f, 0.5f};     // 0..1 of the rectangle, y up
    float pixelsPerUnit = 100;

    Vec2 worldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }

    // The whole texture, pivot in the centre.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, std::string name = {});
    // What a missing picture shows: a magenta and black checker that nobody mistakes for art.
    static std::shared_ptr<Sprite> Placeholder();
};

}  // namespace engine
