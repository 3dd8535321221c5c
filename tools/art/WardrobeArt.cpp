/*
 * Draws the wardrobe's wearable pieces and its icons, each in its own Sketch that is painted back
 * to front and shrunk by Finish. In the wearables that branch on it, the id picks colours and
 * decoration over a common canvas size, and ids without a branch fall to the last case. Star and
 * Heart draw decorations into the caller's sketch. What is not painted stays transparent.
 */
#include "tools/art/WardrobeArt.h"

#include <cmath>
#include <string>

#include "tools/art/Sketch.h"

namespace art {

namespace {

constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kInk{60, 44, 60, 255};
constexpr float kPi = 3.14159265f;

// Ten triangles fan out from the centre, two for each point. The first point is at 90 degrees,
// straight up because the sine is subtracted from y, and the others follow every 72 degrees. The
// notches lie 36 degrees to either side at 0.45 of the outer radius.
void Star(Sketch& s, float cx, float cy, float outer, Rgba c) {
    const float inner = outer * 0.45f;
    for (int i = 0; i < 5; ++i) {
        const float a0 = kPi / 2 + i * 2 * kPi / 5, a1 = a0 + kPi / 5, a2 = a0 - kPi / 5;
        s.Triangle(cx, cy, cx + outer * std::cos(a0), cy - outer * std::sin(a0), cx + inner * std::cos(a1),
                   cy - inner * std::sin(a1), c);
        s.Triangle(cx, cy, cx + outer * std::cos(a0), cy - outer * std::sin(a0), cx + inner * std::cos(a2),
                   cy - inner * std::sin(a2), c);
    }
}

// Two discs overlap slightly at the middle, and a triangle forms the tip. Its top is a little
// wider than the discs are at cy (1.03 against about 1.01 size), so no notch shows at the sides.
void Heart(Sketch& s, float cx, float cy, float size, Rgba c) {
    s.Circle(cx - size * 0.5f, cy - size * 0.2f, size * 0.55f, c);
    s.Circle(cx + size * 0.5f, cy - size * 0.2f, size * 0.55f, c);
    s.Triangle(cx - size * 1.03f, cy, cx + size * 1.03f, cy, cx, cy + size * 1.2f, c);
}

}  // namespace

Raster WearHorn(int id) {
    Sketch s(34, 76);
    const Rgba body = id == 2 ? Rgba{170, 225, 250, 235} : id == 3 ? Rgba{250, 205, 70, 255} : kWhite;
    // Alpha is set back to full because the id 2 body is see-through and its outline should not
    // be.
    const Rgba edge = body.Darker(0.7f).WithAlpha(255);
    s.Triangle(1, 72, 17, 6, 33, 72, edge);
    s.Triangle(4, 71, 17, 10, 30, 71, body);
    s.Ellipse(17, 71, 13, 4, body);
    if (id == 1) {  // candy stripes
        // The stripes' half-width grows by 0.2 a unit, close to the cone's own slope of 13 / 61,
        // so they widen with it: 2 at y 20 and 10.8 at y 64.
        for (float y = 20; y < 70; y += 11) s.Line(17 - (y - 10) * 0.2f, y + 4, 17 + (y - 10) * 0.2f, y - 4, 4, {235, 70, 110, 255});
    } else if (id == 2) {  // crystal facets
        s.Triangle(17, 12, 10, 68, 17, 68, kWhite.WithAlpha(120));
        s.Line(17, 14, 17, 68, 1.5f, edge);
    } else {
        // Also reached by ids other than 1 to 3, which get a white horn with this star; its upper
        // point touches the top of the picture.
        Star(s, 17, 10, 10, {255, 240, 120, 255});
    }
    return s.Finish();
}

Raster WearEyeLook(int) {
    // White, so the pet's eye colour shows; lashes in ink.
    Sketch s(36, 42);
    s.Ellipse(18, 23, 16, 18, {70, 70, 70, 255});
    s.Ellipse(18, 23, 13, 15, kWhite);
    s.Line(6, 8, 2, 2, 2.5f, kInk);
    s.Line(12, 5, 10, 0, 2.5f, kInk);
    return s.Finish();
}

// Paints no eyeball, only the shape, on a canvas of the same size as WearEyeLook's.
Raster WearEyeLens(int id) {
    Sketch s(36, 42);
    if (id == 2) {
        Star(s, 18, 24, 12, {250, 200, 40, 255});
        Star(s, 18, 24, 6, {255, 245, 170, 255});
    } else {
        Heart(s, 18, 22, 9, {230, 50, 90, 255});
        s.Circle(13, 19, 2.5f, kWhite.WithAlpha(220));
    }
    return s.Finish();
}

Raster WearWing(int id) {
    Sketch s(96, 86);
    if (id == 2) {  // butterfly: two round lobes with eyespots
        const Rgba wing{170, 120, 240, 230}, rim{90, 60, 150, 255};
        s.Ellipse(40, 30, 38, 28, rim);
        // Its alpha of 230 lies over the opaque rim, so the wing itself stays opaque and only its
        // colour darkens.
        s.Ellipse(40, 30, 34, 24, wing);
        s.Ellipse(56, 64, 26, 20, rim);
        s.Ellipse(56, 64, 22, 16, wing);
        s.Circle(30, 28, 8, {255, 220, 90, 255});
        s.Circle(52, 64, 5, {255, 220, 90, 255});
    } else {  // feathers fanning from the shoulder at the lower right
        // The feathers turn from 99 degrees, nearly upright, to about 178, nearly flat to the
        // left, while shrinking from 70 to 46 units. Each lays its grey edge and then its white
        // core before the next starts, so the edges keep overlapping feathers apart.
        for (int f = 0; f < 5; ++f) {
            const float a = kPi * (0.55f + f * 0.11f);
            const float len = 70 - f * 6;
            const float x1 = 90 + len * std::cos(a), y1 = 80 - len * std::sin(a);
            s.Line(90, 80, x1, y1, 18, {200, 200, 215, 255});
            s.Line(90, 80, x1, y1, 13, kWhite);
        }
    }
    return s.Finish();
}

Raster WearShirt(int id) {
    Sketch s(132, 86);
    const Rgba cloth = id == 2 ? Rgba{70, 90, 190, 255} : Rgba{240, 240, 245, 255};
    s.RoundedRect(2, 6, 128, 78, 26, cloth.Darker(0.75f));
    s.RoundedRect(6, 10, 120, 70, 22, cloth);
    s.Ellipse(66, 8, 24, 10, cloth.Darker(0.75f));  // the collar
    if (id == 2) {
        for (const auto [x, y] : {std::pair{34.0f, 36.0f}, {66.0f, 58.0f}, {98.0f, 34.0f}}) Star(s, x, y, 9, {255, 225, 80, 255});
    } else {
        // Four stripes, at y 22, 36, 50 and 64.
        for (float y = 22; y < 78; y += 14) s.Rect(8, y, 116, 6, {90, 150, 230, 255});
    }
    return s.Finish();
}

Raster WearSleeve(int id) {
    Sketch s(38, 24);
    // The same cloth colours as in WearShirt; change both together, or sleeves and shirt no longer
    // match.
    const Rgba cloth = id == 2 ? Rgba{70, 90, 190, 255} : Rgba{240, 240, 245, 255};
    s.RoundedRect(1, 1, 36, 22, 9, cloth.Darker(0.75f));
    s.RoundedRect(3, 3, 32, 18, 7, cloth);
    if (id != 2) s.Rect(3, 10, 32, 4, {90, 150, 230, 255});
    return s.Finish();
}

// Picks a drawing by exact name; an unknown kind gives an empty transparent picture. The name must
// not be null, as it is copied into a string, which also makes the tests compare text rather than
// pointers.
Raster WardrobeIcon(const char* kind) {
    const std::string k = kind;
    Sketch s(64, 64);
    if (k == "horn") {
        s.Triangle(20, 58, 32, 4, 44, 58, {250, 215, 90, 255});
        s.Line(24, 46, 40, 40, 3, {200, 145, 40, 255});
        s.Line(27, 32, 37, 28, 3, {200, 145, 40, 255});
    } else if (k == "eyes") {
        for (float x : {20.0f, 44.0f}) {
            s.Ellipse(x, 32, 11, 14, {70, 70, 70, 255});
            s.Ellipse(x, 32, 8, 11, kWhite);
            s.Circle(x, 34, 5, kInk);
        }
    } else if (k == "wings") {
        s.Ellipse(18, 30, 16, 20, {220, 220, 235, 255});
        s.Ellipse(46, 30, 16, 20, {220, 220, 235, 255});
        // Comes last to cover the strip between x 30 and 34 where the wings overlap.
        s.Ellipse(32, 34, 5, 14, kInk);
    } else if (k == "shirt") {
        const Rgba cloth{90, 150, 230, 255};
        s.Quad(4, 18, 20, 8, 24, 22, 10, 30, cloth);
        s.Quad(60, 18, 44, 8, 40, 22, 54, 30, cloth);
        // The body covers the inner ends of both sleeves.
        s.RoundedRect(16, 8, 32, 50, 6, cloth);
        s.Ellipse(32, 8, 8, 4, kWhite);
    } else if (k == "shop") {  // a market stall with a striped awning
        s.Rect(10, 30, 44, 28, {200, 150, 100, 255});
        // Four panels of 13 units touch from x 6 to 58, starting with red, and jut 4 units past
        // the stall on each side.
        for (int i = 0; i < 4; ++i) s.Rect(6 + i * 13, 12, 13, 16, i % 2 ? kWhite : Rgba{235, 80, 80, 255});
        s.Rect(26, 40, 12, 18, {120, 80, 50, 255});
    } else if (k == "house") {  // a wardrobe: two doors and knobs
        s.RoundedRect(10, 6, 44, 54, 4, {150, 100, 70, 255});
        s.Rect(31, 10, 2, 46, {100, 65, 45, 255});
        s.Circle(27, 34, 2.5f, {250, 215, 90, 255});
        s.Circle(37, 34, 2.5f, {250, 215, 90, 255});
    } else if (k == "arrow") {  // pointing right
        s.Triangle(16, 8, 56, 32, 16, 56, kWhite);
    } else if (k == "arrow-left") {
        s.Triangle(48, 8, 8, 32, 48, 56, kWhite);
    } else if (k == "arrow-down") {  // opens a list to pick from
        s.Triangle(8, 18, 56, 18, 32, 50, kWhite);
    } else if (k == "cross") {
        s.Line(14, 14, 50, 50, 10, {225, 80, 80, 255});
        s.Line(50, 14, 14, 50, 10, {225, 80, 80, 255});
    } else if (k == "dot") {
        s.Circle(32, 32, 24, kWhite);
    }
    return s.Finish();
}

}  // namespace art
