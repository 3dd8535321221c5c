/*
 * Paints rooms, icons, buttons, panels and badges from flat shapes; each picture function builds a
 * new Raster from its arguments alone and returns it. RoomBackground and its window draw through a
 * Sketch and end with Finish, while the rest call the Raster's fill methods directly in pixels.
 * Later shapes cover earlier ones, so the order of the calls is the depth of the picture: an
 * outline has to come before its fill and a highlight after it.
 */
#include "tools/art/Painters.h"

#include <cmath>

#include "tools/art/Sketch.h"

namespace art {

namespace {
constexpr Rgba kInk{40, 30, 50, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
// Multiples of this, taken as hues, land far apart for neighbouring numbers: 0, 0.62, 0.24, 0.85.
constexpr float kGolden = 0.6180339f;

// FromHue wraps the hue, so room numbers need no upper limit: room 1 gets 0.35, and room 4 gets
// 1.16, which counts as 0.16. AccentColour starts half a turn further on, 0.58 against 0.08, and
// takes the same steps, so the accent stays opposite the wall on the colour wheel.
Rgba RoomColour(int room) { return Rgba::FromHue(0.08f + room * 0.27f, 0.35f, 0.85f); }
Rgba AccentColour(int room) { return Rgba::FromHue(0.58f + room * 0.27f, 0.4f, 0.8f); }

// A window with a round top, a sky with a cloud, panes, a sill and curtains tied back.
void Window(Sketch& s, float cx, float top, Rgba curtain) {
    constexpr float kHalf = 120, kHigh = 270;
    const Rgba frame{250, 244, 232, 255}, sky{170, 216, 250, 255};
    // An ellipse and a rectangle that starts at its centre line make the arch. The frame's pair is
    // 14 units larger and goes first, so the sky's pair leaves a rim of it showing.
    s.Ellipse(cx, top + kHalf * 0.6f, kHalf + 14, kHalf * 0.6f + 14, frame);
    s.Rect(cx - kHalf - 14, top + kHalf * 0.6f, 2 * kHalf + 28, kHigh - kHalf * 0.6f + 14, frame);
    s.Ellipse(cx, top + kHalf * 0.6f, kHalf, kHalf * 0.6f, sky.Mixed(kWhite, 0.1f));
    s.Rect(cx - kHalf, top + kHalf * 0.6f, 2 * kHalf, kHigh - kHalf * 0.6f, sky);
    s.Rect(cx - kHalf, top + kHigh - 70, 2 * kHalf, 70, sky.Mixed(kWhite, 0.3f));
    for (float dx : {-40.0f, 0.0f, 36.0f}) s.Circle(cx - 30 + dx, top + 120 + (dx == 0 ? -16 : 0), dx == 0 ? 34 : 26, kWhite);
    // The bars follow the cloud, which therefore seems to float behind the panes.
    s.Rect(cx - 7, top, 14, kHigh, frame);
    s.Rect(cx - kHalf, top + 150, 2 * kHalf, 12, frame);
    s.Rect(cx - kHalf - 34, top + kHigh + 10, 2 * kHalf + 68, 22, frame.Darker(0.9f));
    // A side of -1 or 1 mirrors the same offsets. Each curtain is two quads sharing a slanting
    // seam, where the cloth reaches furthest over the glass, 90 units from the middle; the tie
    // lies across that seam.
    for (float side : {-1.0f, 1.0f}) {
        const float outer = cx + side * (kHalf + 60), inner = cx + side * (kHalf - 30);
        s.Quad(outer, top - 40, cx + side * (kHalf - 10), top - 40, inner, top + 160, outer, top + 190, curtain);
        s.Quad(outer, top + 190, inner, top + 160, cx + side * (kHalf + 10), top + kHigh + 60, outer, top + kHigh + 60, curtain);
        s.RoundedRect(cx + side * (kHalf + 20) - 34, top + 168, 68, 16, 8, Rgba{250, 214, 110, 255});
    }
    // Last, so that the rail hides the curtains' upper edges: it spans top - 56 to top - 38 and
    // they begin at top - 40.
    s.Rect(cx - kHalf - 80, top - 56, 2 * kHalf + 160, 18, frame.Darker(0.7f));
}
}  // namespace

Raster RoomBackground(int room) {
    // The room stretches this picture over its 10.8 x 19.2 units, so it is drawn in room units
    // (100 a unit, top down): the wall with its window, the skirting, and the floorboards, with a
    // rug in front of the pet's house. The house stands at the foot of the wall in the middle.
    constexpr float kWide = 1080, kHigh = 1920, kFloor = 1250;
    const Rgba wall = RoomColour(room), accent = AccentColour(room);
    const Rgba light = wall.Mixed(kWhite, 0.14f), trim = wall.Mixed(kWhite, 0.6f);
    Sketch s(1200, 800, kWide, kHigh);
    s.Rect(0, 0, kWide, kFloor, wall);
    for (float x = 15; x < kWide; x += 90) s.Rect(x, 0, 24, kFloor, light);
    for (float y = 60; y < 1000; y += 120) {
        // The cast turns y into a row number: 60 gives 0 and 180 gives 1. Odd rows start 45
        // further right, half the spacing, which staggers the dots.
        for (float x = 60 + (static_cast<int>(y / 120) % 2) * 45; x < kWide; x += 90) s.Circle(x, y, 6, light.Mixed(kWhite, 0.2f));
    }
    // Wainscot below a rail, in panels.
    s.Rect(0, 1000, kWide, kFloor - 1000, wall.Darker(0.88f));
    // The rail spans 990 to 1006 and so covers the join between wall and wainscot at 1000.
    s.Rect(0, 990, kWide, 16, trim);
    // A step of 180 leaves gaps of 30 between the panels; the sixth starts at 930 and ends exactly
    // at the right edge, 1080.
    for (float x = 30; x < kWide; x += 180) {
        s.Rect(x, 1030, 150, 170, wall.Darker(0.8f));
        s.Rect(x + 6, 1036, 138, 158, wall.Darker(0.9f));
    }
    Window(s, 540, 500, accent);
    // Skirting and floorboards, each row's joints half a board along from the last.
    const Rgba boards = Rgba{196, 146, 100, 255}.Mixed(wall, 0.2f);
    s.Rect(0, kFloor, kWide, kHigh - kFloor, boards);
    int row = 0;
    // Eleven rows start above the bottom edge, and the last is cut off by it. An odd row's tint
    // must go on before its joints, or it would paint over them.
    for (float y = kFloor; y < kHigh; y += 64, ++row) {
        s.Rect(0, y, kWide, 5, boards.Darker(0.78f));
        if (row % 2) s.Rect(0, y + 5, kWide, 59, boards.Darker(0.95f));
        for (float x = (row % 2) * 135.0f + 60; x < kWide; x += 270) s.Rect(x, y, 5, 64, boards.Darker(0.8f));
    }
    // The skirting ends where the floor begins, at 1250, and its lowest 6 units are darkened as a
    // shadow line.
    s.Rect(0, kFloor - 28, kWide, 28, trim);
    s.Rect(0, kFloor - 6, kWide, 6, trim.Darker(0.8f));
    s.Ellipse(540, 1390, 250, 62, accent.Darker(0.75f));
    s.Ellipse(540, 1390, 234, 52, accent);
    s.Ellipse(540, 1390, 176, 34, accent.Mixed(kWhite, 0.35f));
    return s.Finish();
}

Raster RoomSplash(int room, bool blueprint) {
    const Rgba base = blueprint ? Rgba{40, 80, 160, 255} : RoomColour(room);
    Raster r(400, 300, base);
    const Rgba line = blueprint ? Rgba{200, 225, 255, 255} : base.Darker(0.5f);
    r.Border(8, line);
    // The bar divides the picture: the number, 80 pixels high, fills 80 to 160 above it, and the
    // locked label starts at 228 below it.
    r.FillRect(40, 190, 320, 6, line);
    r.Text(std::to_string(room), 200, 120, 16, line);
    if (blueprint) r.Text("LOCKED", 200, 240, 5, line);
    return r;
}

Raster GenericItem() {
    Raster r(128, 128);
    r.FillRoundedRect(6, 6, 116, 116, 22, Rgba{170, 170, 180, 255});
    r.Text("?", 64, 64, 12, kWhite);
    return r;
}

// Picks the drawing by exact, case-sensitive name. An unknown name is no error: it gets the grey
// disc at the end, so a new icon shows up as a lettered placeholder until it has a branch here.
Raster Icon(const std::string& name) {
    Raster r(96, 96);
    if (name == "coin") {
        r.FillCircle(48, 48, 44, Rgba{200, 140, 20, 255});
        r.FillCircle(48, 48, 36, Rgba{250, 200, 50, 255});
        r.Text("C", 48, 48, 8, Rgba{200, 140, 20, 255});
    } else if (name == "gem") {
        r.FillTriangle(8, 36, 88, 36, 48, 90, Rgba{40, 170, 220, 255});
        // Two triangles split along a diagonal make the gem's flat upper part, which meets the
        // lower point at y = 36.
        r.FillTriangle(24, 10, 72, 10, 88, 36, Rgba{90, 210, 250, 255});
        r.FillTriangle(24, 10, 8, 36, 88, 36, Rgba{90, 210, 250, 255});
    } else if (name == "bell") {
        r.FillEllipse(48, 44, 30, 34, Rgba{240, 190, 40, 255});
        r.FillRect(12, 66, 72, 12, Rgba{240, 190, 40, 255});
        r.FillCircle(48, 84, 8, Rgba{150, 100, 20, 255});
    } else if (name == "portal") {
        r.FillEllipse(48, 48, 40, 46, Rgba{120, 50, 200, 255});
        r.FillEllipse(48, 48, 28, 34, Rgba{190, 120, 255, 255});
        r.FillEllipse(48, 48, 14, 18, Rgba{250, 230, 255, 255});
    } else if (name == "video") {
        // A screen with a play sign: a rewarded video.
        r.FillRect(6, 16, 84, 64, Rgba{60, 60, 80, 255});
        r.FillRect(12, 22, 72, 52, Rgba{120, 200, 250, 255});
        r.FillTriangle(38, 32, 38, 64, 64, 48, kWhite);
    } else if (name == "offerwall") {
        // A wall of offer tiles, one with a gem, framed so that it shows on the yellow offers button too.
        r.FillRoundedRect(2, 2, 92, 92, 10, Rgba{170, 100, 30, 255});
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                // Tiles of 24 at steps of 28 leave 4 pixels of the frame between them. The middle
                // one covers 36 to 60 both ways, and the gem drawn afterwards fits inside it.
                r.FillRect(8 + column * 28, 8 + row * 28, 24, 24, kWhite);
            }
        }
        r.FillTriangle(40, 44, 56, 44, 48, 58, Rgba{40, 170, 220, 255});
    } else if (name == "share") {
        // Three dots joined: pass the picture on.
        r.FillCapsule(26, 48, 70, 22, 6, kWhite);
        r.FillCapsule(26, 48, 70, 74, 6, kWhite);
        r.FillCircle(26, 48, 15, kWhite);
        r.FillCircle(70, 22, 15, kWhite);
        r.FillCircle(70, 74, 15, kWhite);
    } else if (name == "heart") {
        const Rgba red{230, 50, 80, 255};
        r.FillCircle(30, 36, 22, red);
        r.FillCircle(66, 36, 22, red);
        r.FillTriangle(9, 44, 87, 44, 48, 88, red);
    } else if (name == "find") {
        // A magnifying glass: the room goes looking for a pet.
        const Rgba rim{60, 60, 80, 255};
        // Two triangles sharing a diagonal form the slanted handle; the rim drawn next covers its
        // upper end.
        r.FillTriangle(56, 66, 66, 56, 92, 82, rim);
        r.FillTriangle(56, 66, 92, 82, 82, 92, rim);
        r.FillCircle(40, 40, 32, rim);
        r.FillCircle(40, 40, 24, Rgba{190, 230, 250, 255});
        r.FillCircle(31, 30, 7, kWhite);
    } else {
        r.FillCircle(48, 48, 44, Rgba{160, 160, 160, 255});
        // Taking up to two characters from position 0 also works for shorter names; an empty one
        // leaves a plain disc.
        r.Text(name.substr(0, 2), 48, 48, 6, kWhite);
    }
    return r;
}

Raster ButtonPicture(Rgba colour) {
    Raster r(240, 90);
    // The dark shape reaches 10 pixels below the coloured one, which leaves a lip under the
    // button. The translucent gloss has to come last to lighten the colour.
    r.FillRoundedRect(0, 6, 240, 84, 28, colour.Darker(0.6f));
    r.FillRoundedRect(0, 0, 240, 80, 28, colour);
    r.FillRoundedRect(12, 8, 216, 20, 10, Rgba{255, 255, 255, 70});
    return r;
}

Raster Panel(Rgba colour) {
    Raster r(300, 300);
    r.FillRoundedRect(0, 0, 300, 300, 36, colour.Darker(0.7f));
    r.FillRoundedRect(8, 8, 284, 284, 30, colour);
    return r;
}

Raster Badge(Rgba colour, const std::string& mark) {
    Raster r(64, 64);
    r.FillCircle(32, 32, 30, kWhite);
    r.FillCircle(32, 32, 25, colour);
    // At scale 6 one character is 18 pixels wide and sits well within the disc; three would need
    // 66, more than the picture has.
    r.Text(mark, 32, 32, 6, kWhite);
    return r;
}

Raster CheckBadge(Rgba colour) {
    Raster r(64, 64);
    r.FillCircle(32, 32, 30, kWhite);
    r.FillCircle(32, 32, 25, colour);
    // The two strokes share the point (28, 42), where their round ends form a smooth corner.
    r.FillCapsule(19, 33, 28, 42, 4, kWhite);
    r.FillCapsule(28, 42, 45, 22, 4, kWhite);
    return r;
}

Raster TextSprite(int index) {
    Raster r(64, 64);
    // At scale 5 three digits take 55 of the tile's 60 pixels, so numbers from 1000 up would run
    // over its sides.
    r.FillRoundedRect(2, 2, 60, 60, 14, Rgba::FromHue(index * kGolden, 0.6f, 0.9f));
    r.Text(std::to_string(index), 32, 32, 5, kInk);
    return r;
}

}  // namespace art
