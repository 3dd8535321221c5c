#include "tools/art/PetArt.h"

#include <cmath>
#include <vector>

#include "tools/art/Sketch.h"

namespace art {

namespace {

constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kInk{60, 44, 60, 255};
constexpr float kGolden = 0.6180339f;
constexpr float kPi = 3.14159265f;

float PetHue(int room, int pet) { return 0.55f + room * 0.11f + pet * kGolden; }

// One pet's colours: a pale coat with a darker line round it, a mane in three neighbouring hues
// across the colour wheel from the coat, and hooves that match the mane.
struct Palette {
    Rgba coat, line, shade, light, hoof;
    Rgba mane[3];
};

Palette PetPalette(int room, int pet) {
    const float hue = PetHue(room, pet), maneHue = hue + 0.42f;
    Palette p;
    p.coat = PetColour(room, pet);
    p.line = p.coat.Darker(0.62f);
    p.shade = p.coat.Darker(0.88f);
    p.light = p.coat.Mixed(kWhite, 0.5f);
    p.mane[0] = Rgba::FromHue(maneHue, 0.5f, 0.95f);
    p.mane[1] = Rgba::FromHue(maneHue + 0.09f, 0.45f, 0.98f);
    p.mane[2] = Rgba::FromHue(maneHue - 0.09f, 0.55f, 0.9f);
    p.hoof = Rgba::FromHue(maneHue, 0.35f, 0.72f);
    return p;
}

// Soft round shapes drawn twice: a line colour a little larger, then the colour itself.
struct Blob {
    float x, y, rx, ry;
};
void Outlined(Sketch& s, const std::vector<Blob>& blobs, float line, Rgba lineColour, Rgba fill) {
    for (const Blob& b : blobs) s.Ellipse(b.x, b.y, b.rx + line, b.ry + line, lineColour);
    for (const Blob& b : blobs) s.Ellipse(b.x, b.y, b.rx, b.ry, fill);
}

// A lock of hair: round puffs along a curve, thin at the root, full in the middle.
struct Point {
    float x, y;
};
Point Bezier(Point a, Point b, Point c, Point d, float t) {
    const float u = 1 - t;
    return {u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
            u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y};
}
void Lock(Sketch& s, Point a, Point b, Point c, Point d, float root, float full, Rgba colour) {
    for (float t = 0; t <= 1.0001f; t += 0.02f) {
        const Point p = Bezier(a, b, c, d, t);
        s.Circle(p.x, p.y, root + (full - root) * std::sin(kPi * std::min(1.0f, t * 1.3f)), colour);
    }
}

// A half ellipse open at the top, filled as a fan.
void LowerHalfEllipse(Sketch& s, float cx, float cy, float rx, float ry, Rgba c) {
    constexpr int kSteps = 24;
    for (int i = 0; i < kSteps; ++i) {
        const float a0 = kPi * i / kSteps, a1 = kPi * (i + 1) / kSteps;
        s.Triangle(cx, cy, cx + rx * std::cos(a0), cy + ry * std::sin(a0), cx + rx * std::cos(a1), cy + ry * std::sin(a1), c);
    }
}

// A four-pointed twinkle.
void Twinkle(Sketch& s, float cx, float cy, float size, Rgba c) {
    s.Quad(cx, cy - size, cx + size * 0.3f, cy, cx, cy + size, cx - size * 0.3f, cy, c);
    s.Quad(cx - size, cy, cx, cy - size * 0.3f, cx + size, cy, cx, cy + size * 0.3f, c);
}

Raster Body(const Palette& p) {
    Sketch s(140, 100);
    Outlined(s, {{70, 50, 64, 44}}, 4, p.line, p.coat);
    s.Ellipse(70, 68, 40, 22, p.light);
    s.Ellipse(48, 26, 22, 9, kWhite.WithAlpha(70));
    return s.Finish();
}

Raster Head(const Palette& p) {
    Sketch s(136, 118);
    Outlined(s, {{68, 54, 60, 50}, {68, 70, 58, 42}}, 4, p.line, p.coat);
    s.Circle(20, 80, 10, Rgba{255, 140, 170, 110});  // cheeks
    s.Circle(116, 80, 10, Rgba{255, 140, 170, 110});
    s.Ellipse(44, 24, 20, 9, kWhite.WithAlpha(70));
    return s.Finish();
}

Raster Snout(const Palette& p) {
    Sketch s(84, 54);
    Outlined(s, {{42, 27, 38, 23}}, 3, p.line, p.light);
    s.Ellipse(28, 17, 5, 3.5f, p.line);  // nostrils
    s.Ellipse(56, 17, 5, 3.5f, p.line);
    return s.Finish();
}

Raster Mane(const Palette& p) {
    // A fringe over the top of the head, low in the middle where the horn stands, and a forelock
    // falling to one side.
    Sketch s(150, 90);
    const std::vector<Blob> puffs{{20, 60, 16, 16}, {36, 38, 20, 20}, {60, 52, 16, 16}, {90, 50, 16, 16},
                                  {112, 36, 20, 20}, {130, 58, 16, 16}, {98, 66, 14, 13}, {84, 74, 10, 9}};
    for (const Blob& b : puffs) s.Ellipse(b.x, b.y, b.rx + 3, b.ry + 3, p.mane[2].Darker(0.7f));
    for (std::size_t i = 0; i < puffs.size(); ++i) {
        const Blob& b = puffs[i];
        s.Ellipse(b.x, b.y, b.rx, b.ry, p.mane[i % 3]);
    }
    for (const Blob& b : puffs) s.Ellipse(b.x - b.rx * 0.35f, b.y - b.ry * 0.4f, b.rx * 0.35f, b.ry * 0.25f, kWhite.WithAlpha(90));
    return s.Finish();
}

Raster Horn() {
    const Rgba gold{250, 215, 90, 255}, edge{200, 145, 40, 255}, groove{222, 168, 52, 255};
    Sketch s(30, 70);
    s.Ellipse(15, 64, 14, 5, edge);
    s.Triangle(1, 64, 15, 0, 29, 64, edge);
    s.Triangle(4, 63, 15, 4, 26, 63, gold);
    s.Ellipse(15, 63, 11, 3.5f, gold);
    // The spiral: grooves slanting across the cone, each cut to its width.
    auto halfWidth = [](float y) { return 11.0f * (y - 4) / 59; };
    for (float y = 14; y < 62; y += 10) {
        s.Line(15 - halfWidth(y + 3) + 1, y + 3, 15 + halfWidth(y - 3) - 1, y - 3, 3, groove);
    }
    s.Line(10, 54, 14, 14, 2.5f, kWhite.WithAlpha(120));
    return s.Finish();
}

Raster Ear(const Palette& p) {
    Sketch s(46, 60);
    s.Ellipse(23, 50, 21, 10, p.line);
    s.Triangle(2, 50, 23, 0, 44, 50, p.line);
    s.Ellipse(23, 49, 17, 7, p.coat);
    s.Triangle(6, 48, 23, 7, 40, 48, p.coat);
    s.Triangle(14, 47, 23, 20, 32, 47, Rgba{255, 190, 205, 255});
    return s.Finish();
}

Raster Paw(const Palette& p) {
    Sketch s(34, 64);
    s.RoundedRect(2, 0, 30, 62, 13, p.line);
    s.RoundedRect(6, 0, 22, 56, 10, p.coat);
    s.RoundedRect(2, 44, 30, 20, 8, p.hoof.Darker(0.7f));
    s.RoundedRect(5, 46, 24, 14, 6, p.hoof);
    s.Ellipse(12, 50, 4, 2, kWhite.WithAlpha(110));
    return s.Finish();
}

Raster Tail(const Palette& p) {
    // Rooted at the lower left, sweeping up and curling over to the right.
    Sketch s(84, 120);
    const Point a{14, 112}, b{-2, 44}, c{44, -2}, d{74, 40};
    Lock(s, a, b, c, d, 8, 23, p.mane[2].Darker(0.7f));
    Lock(s, a, b, c, d, 5, 20, p.mane[0]);
    Lock(s, {a.x + 6, a.y - 6}, {b.x + 8, b.y}, {c.x + 4, c.y + 8}, {d.x - 2, d.y - 2}, 2, 9, p.mane[1]);
    Lock(s, {a.x - 2, a.y - 14}, {b.x + 2, b.y - 4}, {c.x - 4, c.y + 2}, {d.x - 10, d.y - 10}, 1, 5, p.mane[2]);
    return s.Finish();
}

Raster Eye() {
    // White where the eye colour shows; the grey rim and pupil darken under the tint.
    Sketch s(30, 38);
    s.Ellipse(15, 19, 14, 18, Rgba{70, 70, 70, 255});
    s.Ellipse(15, 19, 11, 15, kWhite);
    s.Ellipse(15, 22, 6.5f, 9, Rgba{110, 110, 110, 255});
    return s.Finish();
}

Raster Glint() {
    Sketch s(14, 14);
    s.Circle(6, 6, 5, kWhite);
    s.Circle(11, 11, 2, kWhite.WithAlpha(200));
    return s.Finish();
}

Raster Mouth() {
    // An open smile: a dark rim round a light inside that the mouth colour tints.
    Sketch s(36, 18);
    LowerHalfEllipse(s, 18, 3, 16, 14, Rgba{90, 70, 80, 255});
    LowerHalfEllipse(s, 18, 4, 12, 10, kWhite);
    return s.Finish();
}

// A whole pet in a few shapes, facing the viewer: for pictures of a pet outside the room. `top`
// is where its horn starts.
void WholePet(Sketch& s, const Palette& p, float cx, float top, float size) {
    const float u = size / 100;
    auto at = [&](float dx, float dy) { return Point{cx + dx * u, top + dy * u}; };
    Outlined(s, {{cx, top + 86 * u, 30 * u, 18 * u}}, 3 * u, p.line, p.coat);
    for (float side : {-1.0f, 1.0f}) {
        const Point root = at(side * 16, 30), tip = at(side * 28, 6), outer = at(side * 32, 34);
        s.Triangle(root.x, root.y + 3 * u, tip.x, tip.y - 3 * u, outer.x + side * 3 * u, outer.y + 2 * u, p.line);
        s.Triangle(root.x, root.y, tip.x, tip.y, outer.x, outer.y, p.coat);
    }
    Outlined(s, {{cx, top + 50 * u, 30 * u, 27 * u}}, 3 * u, p.line, p.coat);
    Outlined(s, {{cx, top + 66 * u, 16 * u, 10 * u}}, 2 * u, p.line, p.light);
    s.Ellipse(cx - 6 * u, top + 63 * u, 2 * u, 1.5f * u, p.line);
    s.Ellipse(cx + 6 * u, top + 63 * u, 2 * u, 1.5f * u, p.line);
    LowerHalfEllipse(s, cx, top + 69 * u, 5 * u, 4 * u, Rgba{255, 150, 170, 255});
    for (int i = 0; i < 5; ++i) {
        const float dx = -20 + 10 * i;
        s.Circle(cx + dx * u, top + 27 * u + std::abs(dx) * 0.25f * u, 7.5f * u, p.mane[i % 3]);
    }
    const Point base0 = at(-5, 26), tip = at(0, -6), base1 = at(5, 26);
    s.Triangle(base0.x, base0.y, tip.x, tip.y, base1.x, base1.y, Rgba{250, 215, 90, 255});
    for (float side : {-1.0f, 1.0f}) {
        s.Ellipse(cx + side * 12 * u, top + 46 * u, 5 * u, 6.5f * u, kInk);
        s.Circle(cx + side * 12 * u - 1.8f * u, top + 43.5f * u, 1.8f * u, kWhite);
    }
}

}  // namespace

Rgba PetColour(int room, int pet) { return Rgba::FromHue(PetHue(room, pet), 0.38f, 0.97f); }

Raster PetPart(int room, int pet, const std::string& part) {
    const Palette p = PetPalette(room, pet);
    if (part == "body") return Body(p);
    if (part == "head") return Head(p);
    if (part == "snout") return Snout(p);
    if (part == "mane") return Mane(p);
    if (part == "horn") return Horn();
    if (part == "ear") return Ear(p);
    if (part == "paw") return Paw(p);
    return Tail(p);
}

Raster FigurePart(const std::string& part) {
    if (part == "eye") return Eye();
    if (part == "glint") return Glint();
    return Mouth();
}

Raster PetFace(int room, int pet) {
    Sketch s(128, 128);
    WholePet(s, PetPalette(room, pet), 64, 10, 112);
    return s.Finish();
}

Raster PetPicture(int room, int pet, char frame) {
    Sketch s(256, 256);
    const float lift = frame == 'b' ? 14.0f : 0.0f;
    s.Ellipse(128, 238, 70, 10, Rgba{0, 0, 0, 60});
    WholePet(s, PetPalette(room, pet), 128, 24 - lift, 200);
    return s.Finish();
}

Raster MementoPhoto(int pet) {
    const Rgba frame{170, 120, 80, 255};
    Sketch s(320, 192);
    s.Rect(0, 0, 320, 192, Rgba{150, 205, 245, 255});  // the sky
    s.Circle(270, 44, 20, Rgba{255, 220, 90, 255});             // the sun
    s.Ellipse(90, 190, 150, 60, Rgba{120, 196, 110, 255});      // the meadow
    s.Ellipse(250, 196, 140, 56, Rgba{100, 180, 96, 255});
    for (float x : {40.0f, 210.0f, 286.0f}) s.Circle(x, 160, 5, Rgba{250, 120, 160, 255});  // flowers
    WholePet(s, PetPalette(0, pet), 150, 36, 140);
    // The frame goes round over the meadow and the pet.
    s.Rect(0, 0, 320, 10, frame);
    s.Rect(0, 182, 320, 10, frame);
    s.Rect(0, 0, 10, 192, frame);
    s.Rect(310, 0, 10, 192, frame);
    return s.Finish();
}

Raster MementoCover() {
    // A square puzzle piece with a knob on its top and right sides.
    const Rgba light{245, 245, 245, 255}, edge{200, 200, 200, 255};
    Sketch s(64, 64);
    s.RoundedRect(4, 10, 50, 50, 6, edge);
    s.RoundedRect(7, 13, 44, 44, 5, light);
    s.Circle(30, 10, 8, edge);
    s.Circle(30, 11, 6, light);
    s.Circle(54, 35, 8, edge);
    s.Circle(53, 35, 6, light);
    return s.Finish();
}

Raster UnknownPet() {
    Raster r(128, 128);
    r.FillCircle(64, 64, 60, Rgba{90, 90, 100, 255});
    r.FillCircle(64, 64, 54, Rgba{140, 140, 150, 255});
    r.Text("?", 64, 64, 12, kWhite);
    return r;
}

Raster PetHouse() {
    // A little wooden stable: a roof with a heart on it, and an arched doorway with a cushion.
    const Rgba wood{236, 198, 150, 255}, woodLine{170, 120, 80, 255}, roof{222, 112, 118, 255};
    const Rgba inside{112, 74, 92, 255}, trim{252, 238, 214, 255};
    Sketch s(300, 300);
    s.Rect(20, 88, 260, 212, woodLine);
    s.Rect(26, 92, 248, 208, wood);
    for (float x = 26 + 31; x < 274; x += 31) s.Rect(x, 92, 3, 208, wood.Darker(0.9f));
    s.Ellipse(150, 156, 112, 66, trim);
    s.Rect(38, 156, 224, 144, trim);
    s.Ellipse(150, 160, 100, 58, inside);
    s.Rect(50, 160, 200, 140, inside);
    s.Ellipse(150, 284, 104, 20, Rgba{150, 110, 190, 255});  // the cushion
    s.Ellipse(150, 280, 96, 15, Rgba{196, 164, 232, 255});
    s.Triangle(-4, 98, 150, -2, 304, 98, roof.Darker(0.7f));
    s.Triangle(8, 92, 150, 8, 292, 92, roof);
    s.Rect(0, 88, 300, 12, roof.Darker(0.7f));
    const Rgba heart{255, 236, 140, 255};
    s.Circle(140, 56, 10, heart);
    s.Circle(160, 56, 10, heart);
    s.Triangle(131, 61, 169, 61, 150, 82, heart);
    return s.Finish();
}

Raster Portal() {
    Sketch s(260, 300);
    s.Ellipse(130, 290, 96, 9, Rgba{0, 0, 0, 60});
    s.Ellipse(130, 150, 126, 146, Rgba{170, 100, 240, 70});
    s.Ellipse(130, 150, 112, 132, Rgba{110, 50, 190, 255});
    s.Ellipse(130, 150, 100, 120, Rgba{160, 100, 236, 255});
    // Two arms of light winding into the middle.
    for (float arm : {0.0f, kPi}) {
        for (float t = 0.2f; t < 3.2f; t += 0.04f) {
            const float a = arm + t * 2.2f, radius = 1 - t / 3.4f;
            s.Circle(130 + 92 * radius * std::cos(a), 150 + 110 * radius * std::sin(a), 3 + 7 * radius, Rgba{226, 196, 255, 200});
        }
    }
    s.Ellipse(130, 150, 28, 34, Rgba{250, 238, 255, 255});
    for (const Point& at : std::vector<Point>{{30, 40}, {236, 70}, {20, 220}, {242, 236}, {130, 8}}) {
        Twinkle(s, at.x, at.y, 10, Rgba{255, 244, 170, 255});
    }
    return s.Finish();
}

namespace {

Raster EmblemOf(int pixels) {
    Sketch s(pixels, pixels, 280, 280);
    s.Circle(140, 140, 138, Rgba{200, 70, 130, 255});
    s.Circle(140, 140, 126, kWhite);
    s.Circle(140, 140, 116, Rgba{240, 110, 170, 255});
    for (const Point& at : std::vector<Point>{{62, 70}, {222, 96}, {58, 196}, {214, 212}}) {
        Twinkle(s, at.x, at.y, 12, Rgba{255, 236, 150, 255});
    }
    WholePet(s, PetPalette(0, 0), 140, 44, 180);
    return s.Finish();
}

}  // namespace

Raster Emblem() { return EmblemOf(280); }

Raster AppIcon() { return EmblemOf(256); }

}  // namespace art
