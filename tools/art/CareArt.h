#pragma once

#include <string>

#include "tools/art/Raster.h"

namespace art {

// The care menu's round buttons: "feed", "pet", "wash", "profile", "send".
Raster CareButton(const std::string& kind);
// The hand that strokes the pet; a washing hand wears a yellow rubber glove with bubbles.
Raster CareHand(bool washing);
// The pet's food with `bitesLeft` of its three bites left; none left shows the bones.
Raster Food(int bitesLeft);
// The pet's name tag.
Raster NameTag();
// The tag's pointer, tip down; the scene turns it over to point up.
Raster NameTagArrow();

}  // namespace art
