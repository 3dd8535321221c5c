#include "tools/art/PetBoxArt.h"

#include "tools/art/Sketch.h"

namespace art {

namespace {

// A box seen from the front, its lid a little wider, with a shadow under it.
void Box(Sketch& s, Rgba body, Rgba lid) {
    s.Ellipse(120, 226, 96, 10, Rgba{0, 0, 0, 60});
    s.RoundedRect(30, 96, 180, 128, 12, body.Darker(0.75f));
    s.RoundedRect(36, 102, 168, 116, 10, body);
    s.RoundedRect(20, 70, 200, 40, 10, lid.Darker(0.75f));
    s.RoundedRect(24, 74, 192, 32, 8, lid);
}

void PawPrint(Sketch& s, float cx, float cy, Rgba c) {
    s.Ellipse(cx, cy + 8, 20, 16, c);
    for (float dx : {-20.0f, -7.0f, 7.0f, 20.0f}) {
        s.Ellipse(cx + dx, cy - 14 - (dx == -7.0f || dx == 7.0f ? 6.0f : 0.0f), 6.5f, 8, c);
    }
}

}  // namespace

Raster PetBox() {
    const Rgba body{120, 90, 200, 255}, lid{150, 120, 230, 255}, gem{90, 200, 240, 255};
    Sketch s(240, 240);
    Box(s, body, lid);
    PawPrint(s, 120, 168, Rgba{255, 240, 250, 255});
    // A gem on the lid: what the box is paid with.
    s.Quad(100, 58, 108, 44, 132, 44, 140, 58, gem);
    s.Triangle(100, 58, 140, 58, 120, 86, gem.Darker(0.8f));
    s.Triangle(106, 52, 114, 48, 110, 58, Rgba{255, 255, 255, 210});
    return s.Finish();
}

Raster PetGiftBox() {
    const Rgba body{250, 160, 190, 255}, lid{255, 185, 210, 255}, ribbon{240, 210, 70, 255};
    Sketch s(240, 240);
    Box(s, body, lid);
    s.Rect(108, 70, 24, 154, ribbon);
    s.Rect(36, 150, 168, 18, ribbon);
    // The bow.
    s.Ellipse(96, 54, 26, 16, ribbon.Darker(0.85f));
    s.Ellipse(144, 54, 26, 16, ribbon.Darker(0.85f));
    s.Circle(120, 60, 12, ribbon);
    // A heart tag: a present.
    s.Circle(170, 124, 12, Rgba{230, 60, 90, 255});
    s.Circle(190, 124, 12, Rgba{230, 60, 90, 255});
    s.Triangle(159, 130, 201, 130, 180, 154, Rgba{230, 60, 90, 255});
    return s.Finish();
}

}  // namespace art
