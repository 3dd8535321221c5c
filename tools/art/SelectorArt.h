#pragma once

#include "tools/art/Raster.h"

// The room selector's pictures: the padlock over a room still to buy, and the page that promises
// rooms to come (a room splash's size: an empty frame with boxes waiting to be unpacked).
namespace art {

Raster Padlock();
Raster ComingSoonSplash();

}  // namespace art
