/*
 * Paints the pictures for looking after the pet, from menu buttons to the name tag. Each public
 * function fills shapes into a new Raster of fixed size and returns it; the colour constants are
 * all they share. Shapes go down back to front, so the order of the calls decides what covers
 * what, and a darker shape laid first serves as an outline or lower edge.
 */
#include "tools/art/CareArt.h"

namespace art {

namespace {

constexpr Rgba kInk{40, 30, 50, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kSkin{250, 215, 185, 255};
constexpr Rgba kGlove{250, 205, 60, 255};  // a yellow rubber glove, clear on any pet
constexpr Rgba kFish{255, 150, 60, 255};
constexpr Rgba kBone{240, 235, 220, 255};

// The highlight scales with the bubble and sits up and to the left: radius 10 at (34, 36) puts a
// spot of radius 3 at (30.5, 32.5).
void Bubble(Raster& r, float cx, float cy, float radius) {
    r.FillCircle(cx, cy, radius, Rgba{200, 235, 255, 220});
    r.FillCircle(cx - radius * 0.35f, cy - radius * 0.35f, radius * 0.3f, kWhite);
}

// An open hand, fingers up, in a 128 x 128 picture.
void PaintHand(Raster& r, Rgba colour) {
    const Rgba edge = colour.Darker(0.75f);
    for (int finger = 0; finger < 4; ++finger) {
        // The step of 18 equals the outline's width, so an outline does not cover the finger
        // before it: the first fill ends at 46 and the next outline starts at 47.
        const int x = 30 + finger * 18;
        const int top = finger == 0 || finger == 3 ? 22 : 10;
        r.FillRoundedRect(x - 1, top - 1, 18, 62, 8, edge);
        r.FillRoundedRect(x, top, 16, 60, 8, colour);
    }
    r.FillTriangle(28, 80, 14, 52, 36, 64, edge);  // the thumb
    r.FillEllipse(22, 58, 8, 14, colour);
    // The palm comes last to cover the places where fingers and thumb join it.
    r.FillEllipse(59, 84, 33, 30, edge);
    r.FillEllipse(59, 84, 31, 28, colour);
}

void PaintFish(Raster& r, Rgba body, int segments) {
    // Head on the left, three body segments, tail on the right.
    r.FillTriangle(104, 48, 124, 28, 124, 68, body.Darker(0.8f));
    // Bites go from the tail end: with 2 segments left, the one at x 82 turns to bone first. Above
    // 3 acts like 3, and below 0 like 0.
    for (int s = 0; s < 3; ++s) {
        const float cx = 46 + s * 18;
        if (s < segments) {
            r.FillEllipse(cx, 48, 14, 22 - s * 2, body);
        } else {
            // Each spine piece is as wide as the step between segments, so neighbouring pieces
            // join into one line.
            r.FillRect(static_cast<int>(cx) - 9, 46, 18, 4, kBone);  // the spine
            r.FillRect(static_cast<int>(cx) - 1, 34, 3, 28, kBone);  // a rib
        }
    }
    r.FillEllipse(28, 48, 20, 24, body);
    r.FillCircle(22, 42, 5, kWhite);
    r.FillCircle(21, 42, 2.5f, kInk);
}

}  // namespace

Raster CareButton(const std::string& kind) {
    Raster r(96, 96);
    // Any kind not named here, "profile" included, gets the grey face and the last branch's icon.
    // A new kind needs an entry both here and in the chain below.
    const Rgba face = kind == "feed"      ? Rgba{255, 200, 120, 255}
                      : kind == "pet"     ? Rgba{255, 170, 200, 255}
                      : kind == "wash"    ? Rgba{150, 210, 250, 255}
                      : kind == "send"    ? Rgba{190, 140, 250, 255}
                                          : Rgba{200, 200, 210, 255};
    // The face ends at y 90 and the darker disc at 96, which leaves a rim along the bottom.
    r.FillCircle(48, 50, 46, face.Darker(0.6f));
    r.FillCircle(48, 46, 44, face);
    if (kind == "feed") {
        r.FillEllipse(40, 46, 22, 14, kFish);
        r.FillTriangle(58, 46, 76, 32, 76, 60, kFish.Darker(0.8f));
        r.FillCircle(30, 42, 4, kWhite);
    } else if (kind == "pet") {
        for (int finger = 0; finger < 4; ++finger) r.FillRoundedRect(28 + finger * 10, 22, 9, 30, 4, kSkin);
        r.FillEllipse(48, 56, 20, 16, kSkin);
        r.FillEllipse(26, 52, 5, 10, kSkin);
    } else if (kind == "wash") {
        r.FillRoundedRect(24, 48, 48, 26, 10, Rgba{250, 250, 255, 255});
        Bubble(r, 34, 36, 10);
        Bubble(r, 56, 30, 13);
        Bubble(r, 70, 50, 7);
    } else if (kind == "send") {
        r.FillEllipse(48, 46, 22, 28, Rgba{120, 50, 200, 255});
        r.FillEllipse(48, 46, 12, 17, Rgba{250, 230, 255, 255});
        r.FillTriangle(18, 40, 18, 52, 34, 46, kWhite);
    } else {
        r.FillCircle(48, 28, 6, kInk);
        r.FillRoundedRect(42, 40, 12, 34, 4, kInk);
    }
    return r;
}

Raster CareHand(bool washing) {
    Raster r(128, 128);
    PaintHand(r, washing ? kGlove : kSkin);
    if (washing) {
        Bubble(r, 24, 22, 12);
        Bubble(r, 100, 18, 9);
        Bubble(r, 106, 60, 14);
    }
    return r;
}

Raster Food(int bitesLeft) {
    Raster r(128, 96);
    PaintFish(r, kFish, bitesLeft);
    return r;
}

Raster NameTag() {
    Raster r(240, 64);
    // The dark plate reaches 6 pixels below the light one and shows as its lower edge.
    r.FillRoundedRect(0, 4, 240, 60, 26, Rgba{90, 70, 120, 255});
    r.FillRoundedRect(0, 0, 240, 58, 26, Rgba{255, 250, 240, 255});
    r.FillCircle(24, 29, 8, Rgba{90, 70, 120, 255});
    return r;
}

Raster NameTagArrow() {
    Raster r(40, 24);
    // Both triangles start at y 0, so the border follows only the two slanted sides and the top
    // stays open towards the tag.
    r.FillTriangle(0, 0, 40, 0, 20, 24, Rgba{90, 70, 120, 255});
    r.FillTriangle(5, 0, 35, 0, 20, 18, Rgba{255, 250, 240, 255});
    return r;
}

}  // namespace art
