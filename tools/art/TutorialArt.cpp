#include "tools/art/TutorialArt.h"

#include "tools/art/Sketch.h"

namespace art {

Raster PointingHand() {
    constexpr Rgba kSkin{250, 215, 185, 255};
    constexpr Rgba kEdge{150, 100, 80, 255};
    constexpr Rgba kCuff{90, 150, 230, 255};
    Sketch s(96, 192, 128, 256);
    // The index finger, its tip at the centre.
    s.RoundedRect(53, 126, 22, 70, 11, kEdge), s.RoundedRect(56, 129, 16, 66, 8, kSkin);
    // The folded fingers and the palm.
    s.RoundedRect(40, 176, 62, 56, 20, kEdge), s.RoundedRect(43, 179, 56, 50, 18, kSkin);
    for (float x : {72.0f, 86.0f}) s.Line(x, 184, x, 200, 3, kEdge);
    // The thumb, folded over the palm.
    s.Ellipse(44, 196, 10, 16, kEdge), s.Ellipse(45, 196, 7, 13, kSkin);
    // The sleeve's cuff.
    s.RoundedRect(42, 226, 58, 24, 6, kCuff.Darker(0.7f)), s.RoundedRect(45, 228, 52, 19, 5, kCuff);
    return s.Finish();
}

}  // namespace art
