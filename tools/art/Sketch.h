#pragma once

#include "tools/art/Raster.h"

namespace art {

// Drawing in a picture's own units, onto a raster a few times finer that is shrunk at the end, so
// round shapes come out with smooth edges. The units may be stretched unevenly: a backdrop drawn
// in room units lands in a picture that the room stretches back to its true shape.
class Sketch {
public:
    // A picture of width x height pixels, drawn in width x height units.
    Sketch(int width, int height) : Sketch(width, height, width, height) {}
    // A picture of width x height pixels, drawn in unitsWide x unitsHigh units.
    Sketch(int width, int height, float unitsWide, float unitsHigh);

    void Rect(float x, float y, float width, float height, Rgba c);
    // Corners rounded with quarter ellipses, so they stay round under uneven units.
    void RoundedRect(float x, float y, float width, float height, float radius, Rgba c);
    void Ellipse(float cx, float cy, float rx, float ry, Rgba c);
    void Circle(float cx, float cy, float radius, Rgba c) { Ellipse(cx, cy, radius, radius, c); }
    void Triangle(float x0, float y0, float x1, float y1, float x2, float y2, Rgba c);
    // A quadrilateral with its corners in order (opaque colours: its diagonal is laid twice).
    void Quad(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3, Rgba c);
    // A stroke of `width` units with round ends.
    void Line(float x0, float y0, float x1, float y1, float width, Rgba c);

    Raster Finish() const { return fine.Shrunk(kFineness); }

private:
    static constexpr int kFineness = 3;
    Raster fine;
    float kx, ky;  // fine pixels a unit
};

}  // namespace art
