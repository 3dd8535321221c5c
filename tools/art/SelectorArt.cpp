/*
 * Draws both pictures directly on a Raster at final size, without Sketch's shrinking, painting
 * later shapes over earlier ones.
 */
#include "tools/art/SelectorArt.h"

namespace art {

Raster Padlock() {
    Raster r(96, 112);
    const Rgba steel{150, 155, 170, 255};
    r.FillCapsule(28, 50, 28, 26, 9, steel);
    r.FillCapsule(68, 50, 68, 26, 9, steel);
    r.FillCapsule(28, 26, 68, 26, 9, steel);
    // Painted after the shackle, to hide the round lower ends of its legs.
    r.FillRoundedRect(10, 48, 76, 60, 12, Rgba{235, 175, 40, 255});
    r.FillCircle(48, 72, 9, Rgba{90, 60, 20, 255});
    r.FillRect(45, 76, 6, 18, Rgba{90, 60, 20, 255});
    return r;
}

Raster ComingSoonSplash() {
    Raster r(400, 300, Rgba{120, 110, 140, 255});
    const Rgba line{230, 225, 240, 255};
    r.Border(8, line);
    r.FillRect(40, 230, 320, 6, line);
    const Rgba box{200, 150, 90, 255};
    // Each box's y and height add up to 230, the top of the floor line.
    r.FillRect(90, 160, 80, 70, box);
    r.FillRect(180, 180, 60, 50, box.Darker(0.8f));
    r.FillRect(250, 140, 70, 90, box);
    r.Text("?", 200, 90, 12, line);
    return r;
}

}  // namespace art
