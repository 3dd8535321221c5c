#pragma once

#include "tools/art/Raster.h"

namespace art {

// The tutorial's hand that points at a room object: the fingertip sits at the picture's centre,
// pointing up, with the hand below it, so the hand placed on an object touches it from beneath.
Raster PointingHand();

}  // namespace art
