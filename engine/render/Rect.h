#pragma once

#include <cmath>

#include "engine/util/Math.h"

namespace engine {

// An axis-aligned rectangle: (x, y) is the minimum corner. Interface rectangles have y up,
// texture rectangles count rows from the top.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vec2 size() const { return {width, height}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;

    static Rect MinMax(float x0, float y0, float x1, float y1) { return {x0, y0, x1 - x0, y1 - y0}; }
};

// Whole pixels, origin at the lower-left corner of the screen or target.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

}  // namespace engine
