/*
 * Turns shapes given in picture units into calls on the finer Raster, multiplying x by kx and y by
 * ky. Rectangles and rounded corners are snapped to whole fine pixels here, while the other shapes
 * pass on fractional positions.
 */
#include "tools/art/Sketch.h"

#include <algorithm>

namespace art {

// A 96 pixel wide picture drawn in 128 units gets 96 * 3 / 128 = 2.25 fine pixels a unit.
Sketch::Sketch(int width, int height, float unitsWide, float unitsHigh)
    : fine(width * kFineness, height * kFineness),
      kx(width * kFineness / unitsWide),
      ky(height * kFineness / unitsHigh) {}

void Sketch::Rect(float x, float y, float width, float height, Rgba c) {
    // Rounds the two edges rather than the size, so rectangles that share an edge in units share
    // it in pixels, with no gap or overlap.
    const auto left = static_cast<int>(x * kx + 0.5f), top = static_cast<int>(y * ky + 0.5f);
    fine.FillRect(left, top, static_cast<int>((x + width) * kx + 0.5f) - left,
                  static_cast<int>((y + height) * ky + 0.5f) - top, c);
}

void Sketch::RoundedRect(float x, float y, float width, float height, float radius, Rgba c) {
    // A larger radius would make the middle strips negative in size.
    radius = std::min({radius, width / 2, height / 2});
    Rect(x + radius, y, width - 2 * radius, height, c);
    Rect(x, y + radius, radius, height - 2 * radius, c);
    Rect(x + width - radius, y + radius, radius, height - 2 * radius, c);
    // Each corner's quarter only, so a see-through colour is laid once.
    auto corner = [&](float cx, float cy, float sx, float sy) {
        const int x0 = static_cast<int>(std::min(cx, cx + sx * radius) * kx + 0.5f);
        const int x1 = static_cast<int>(std::max(cx, cx + sx * radius) * kx + 0.5f);
        const int y0 = static_cast<int>(std::min(cy, cy + sy * radius) * ky + 0.5f);
        const int y1 = static_cast<int>(std::max(cy, cy + sy * radius) * ky + 0.5f);
        for (int j = y0; j < y1; ++j) {
            for (int i = x0; i < x1; ++i) {
                // Measured in units from the pixel's centre, which turns the circle into an
                // ellipse when kx and ky differ.
                const float dx = (i + 0.5f) / kx - cx, dy = (j + 0.5f) / ky - cy;
                if (dx * dx + dy * dy <= radius * radius) fine.Blend(i, j, c);
            }
        }
    };
    corner(x + radius, y + radius, -1, -1);
    corner(x + width - radius, y + radius, 1, -1);
    corner(x + radius, y + height - radius, -1, 1);
    corner(x + width - radius, y + height - radius, 1, 1);
}

void Sketch::Ellipse(float cx, float cy, float rx, float ry, Rgba c) { fine.FillEllipse(cx * kx, cy * ky, rx * kx, ry * ky, c); }

void Sketch::Triangle(float x0, float y0, float x1, float y1, float x2, float y2, Rgba c) {
    fine.FillTriangle(x0 * kx, y0 * ky, x1 * kx, y1 * ky, x2 * kx, y2 * ky, c);
}

void Sketch::Quad(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3, Rgba c) {
    Triangle(x0, y0, x1, y1, x2, y2, c);
    Triangle(x0, y0, x2, y2, x3, y3, c);
}

void Sketch::Line(float x0, float y0, float x1, float y1, float width, Rgba c) {
    // The stroke keeps one thickness in all directions, so uneven scales are averaged: width 4 at
    // 3 and 3 gives a radius of 6.
    fine.FillCapsule(x0 * kx, y0 * ky, x1 * kx, y1 * ky, width / 2 * (kx + ky) / 2, c);
}

}  // namespace art
