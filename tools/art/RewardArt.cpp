/*
 * Draws the reward pictures: each public function opens a Sketch whose units are final pixels,
 * paints opaque and see-through shapes from back to front, and returns the shrunk Raster from
 * Finish. Later shapes cover earlier ones, so the order of calls is part of the picture. Outlines
 * are made by laying a dark ellipse and then a slightly smaller one in the body colour over it.
 * Gem and Coin draw into the caller's sketch around a given centre, and no state outlives a call.
 */
#include "tools/art/RewardArt.h"

#include <cmath>

#include "tools/art/Sketch.h"

namespace art {

namespace {

void Gem(Sketch& s, float cx, float cy, float size, Rgba c) {
    s.Quad(cx - size, cy - size * 0.3f, cx - size * 0.5f, cy - size * 0.8f, cx + size * 0.5f, cy - size * 0.8f, cx + size,
           cy - size * 0.3f, c);
    s.Triangle(cx - size, cy - size * 0.3f, cx + size, cy - size * 0.3f, cx, cy + size, c.Darker(0.8f));
    s.Triangle(cx - size * 0.5f, cy - size * 0.6f, cx - size * 0.1f, cy - size * 0.6f, cx - size * 0.4f, cy - size * 0.3f,
               Rgba{255, 255, 255, 200});
}

// Everything scales with r: at r = 18 the face has radius 14.4, leaving a rim of 3.6, and the bar
// is 5.4 wide and 16.2 high.
void Coin(Sketch& s, float cx, float cy, float r) {
    s.Circle(cx, cy, r, Rgba{200, 140, 30, 255});
    s.Circle(cx, cy, r * 0.8f, Rgba{250, 200, 60, 255});
    s.Rect(cx - r * 0.15f, cy - r * 0.45f, r * 0.3f, r * 0.9f, Rgba{220, 160, 40, 255});
}

}  // namespace

Raster GemDog() {
    // A round pink pup sitting up, a gem on its collar.
    const Rgba fur{246, 178, 196, 255}, line{170, 90, 120, 255}, ear{214, 120, 160, 255};
    Sketch s(240, 240);
    s.Ellipse(120, 230, 80, 9, Rgba{0, 0, 0, 60});
    s.Ellipse(120, 170, 72, 62, line);
    // 6 units smaller than the outline both ways, which leaves a rim of even width.
    s.Ellipse(120, 170, 66, 56, fur);
    s.Ellipse(120, 96, 66, 58, line);
    s.Ellipse(120, 96, 60, 52, fur);
    s.Ellipse(66, 84, 20, 40, ear);
    s.Ellipse(174, 84, 20, 40, ear);
    s.Ellipse(120, 118, 30, 20, Rgba{255, 222, 230, 255});  // the snout
    s.Circle(120, 108, 8, Rgba{80, 40, 60, 255});
    s.Circle(96, 88, 7, Rgba{60, 30, 50, 255});
    s.Circle(144, 88, 7, Rgba{60, 30, 50, 255});
    s.Circle(98, 86, 2.5f, Rgba{255, 255, 255, 255});
    s.Circle(146, 86, 2.5f, Rgba{255, 255, 255, 255});
    s.Rect(80, 142, 80, 10, Rgba{120, 80, 200, 255});  // the collar
    // The gem spans y 148.8 to 174, so its top overlaps the collar, which ends at 152, and the
    // rest hangs below.
    Gem(s, 120, 160, 14, Rgba{90, 200, 240, 255});
    s.Ellipse(86, 222, 18, 12, fur.Darker(0.9f));
    s.Ellipse(154, 222, 18, 12, fur.Darker(0.9f));
    return s.Finish();
}

Raster GemDogBubble() {
    // A speech bubble with a gem in it.
    Sketch s(160, 160);
    s.Ellipse(80, 70, 74, 62, Rgba{120, 110, 150, 255});
    s.Ellipse(80, 70, 70, 58, Rgba{255, 252, 245, 255});
    // The tail's top edge lies inside the light ellipse, and it is painted after the outline, so
    // it opens the outline there and joins the bubble.
    s.Triangle(60, 120, 92, 120, 70, 156, Rgba{255, 252, 245, 255});
    Gem(s, 80, 70, 30, Rgba{90, 200, 240, 255});
    return s.Finish();
}

Raster AdAngel() {
    // A white winged foal with a golden halo, holding a small screen with a play sign.
    const Rgba coat{252, 250, 255, 255}, line{150, 140, 190, 255}, wing{220, 235, 255, 255}, halo{250, 210, 60, 255};
    Sketch s(240, 240);
    s.Ellipse(120, 232, 70, 8, Rgba{0, 0, 0, 50});
    // Wings come before the body, which then hides their inner ends.
    s.Ellipse(56, 120, 44, 30, line);  // the wings
    s.Ellipse(56, 120, 40, 26, wing);
    s.Ellipse(184, 120, 44, 30, line);
    s.Ellipse(184, 120, 40, 26, wing);
    s.Ellipse(120, 160, 56, 52, line);
    s.Ellipse(120, 160, 51, 47, coat);
    s.Ellipse(120, 88, 48, 42, line);
    s.Ellipse(120, 88, 43, 37, coat);
    // The halo ends at y 43 and the head's outline starts at 46, which leaves it floating.
    s.Ellipse(120, 34, 34, 9, halo);
    s.Circle(104, 84, 6, Rgba{60, 40, 80, 255});
    s.Circle(136, 84, 6, Rgba{60, 40, 80, 255});
    s.Ellipse(120, 106, 14, 8, Rgba{255, 200, 215, 255});
    s.Rect(94, 150, 52, 38, Rgba{60, 60, 80, 255});  // the screen
    s.Rect(98, 154, 44, 30, Rgba{120, 200, 250, 255});
    s.Triangle(112, 158, 112, 180, 130, 169, Rgba{255, 255, 255, 255});
    for (float x : {96.0f, 144.0f}) s.Rect(x - 7, 200, 14, 26, line);
    return s.Finish();
}

Raster GoldenPet() {
    // A golden unicorn foal with a sparkle, coins at its hooves.
    const Rgba gold{250, 206, 70, 255}, line{180, 120, 20, 255};
    Sketch s(240, 240);
    s.Ellipse(120, 232, 86, 8, Rgba{0, 0, 0, 60});
    s.Ellipse(120, 160, 74, 50, line);
    s.Ellipse(120, 160, 68, 44, gold);
    s.Ellipse(160, 96, 46, 40, line);
    s.Ellipse(160, 96, 41, 35, gold);
    s.Triangle(160, 26, 150, 64, 172, 64, Rgba{255, 246, 200, 255});  // the horn
    s.Ellipse(124, 96, 16, 36, Rgba{255, 150, 90, 255});             // the mane
    s.Circle(172, 92, 6, Rgba{90, 50, 20, 255});
    for (float x : {70.0f, 100.0f, 140.0f, 170.0f}) s.Rect(x - 7, 190, 14, 36, line);
    s.Ellipse(44, 150, 16, 30, Rgba{255, 150, 90, 255});  // the tail
    Coin(s, 36, 214, 14);
    Coin(s, 206, 214, 14);
    // Quarter turns of 1.57 give the sparkle four arms of 16 units: right, down, left and up, as y
    // grows downwards.
    for (float a = 0; a < 6.28f; a += 1.57f) {
        s.Line(214, 40, 214 + 16 * std::cos(a), 40 + 16 * std::sin(a), 4, Rgba{255, 250, 190, 255});
    }
    return s.Finish();
}

Raster Chest(bool premium) {
    const Rgba wood = premium ? Rgba{150, 90, 200, 255} : Rgba{190, 120, 60, 255};
    const Rgba band = premium ? Rgba{250, 210, 70, 255} : Rgba{150, 150, 160, 255};
    Sketch s(200, 180);
    s.RoundedRect(14, 20, 172, 70, 30, wood.Darker(0.8f));
    // The box starts 10 units above the lid's lower edge, so the two overlap and the band covers
    // the seam.
    s.Rect(14, 80, 172, 90, wood);
    s.Rect(14, 80, 172, 10, band);
    for (float x : {40.0f, 150.0f}) s.Rect(x, 20, 12, 150, band);
    s.RoundedRect(86, 74, 28, 34, 6, band.Darker(0.8f));  // the lock
    Coin(s, 100, 140, 18);
    if (premium) Gem(s, 100, 40, 16, Rgba{90, 200, 240, 255});
    return s.Finish();
}

Raster TakenStamp() {
    // A round green seal with a tick: today's reward is taken.
    Sketch s(160, 160);
    // Both discs have alpha 230: the outer ring lets about a tenth of the background through,
    // while the doubled middle is almost opaque.
    s.Circle(80, 80, 74, Rgba{40, 140, 70, 230});
    s.Circle(80, 80, 62, Rgba{70, 180, 90, 230});
    s.Line(48, 82, 72, 108, 14, Rgba{255, 255, 255, 255});
    s.Line(72, 108, 116, 54, 14, Rgba{255, 255, 255, 255});
    return s.Finish();
}

}  // namespace art
