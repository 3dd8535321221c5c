#pragma once

#include "tools/art/Raster.h"

// The pet boxes: the box in the room that sells one more pet, with a paw print and a gem on its
// lid, and the free gift box, wrapped in a ribbon with a heart tag.
namespace art {

Raster PetBox();
Raster PetGiftBox();

}  // namespace art
