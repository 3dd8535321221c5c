#pragma once

#include "tools/art/Raster.h"

// The daily visitors and their rewards: the gem dog with its call bubble, the golden pet, and the
// reward window's two chests and its "taken" stamp.
namespace art {

Raster GemDog();
Raster GemDogBubble();
Raster AdAngel();
Raster GoldenPet();
Raster Chest(bool premium);
Raster TakenStamp();

}  // namespace art
