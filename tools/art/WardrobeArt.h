#pragma once

#include "tools/art/Raster.h"

// The wardrobe's wearables, each drawn to sit on the pet figure's rig (100 pixels a rig unit),
// and the wardrobe window's own icons.
namespace art {

// A horn that replaces the pet's own: 1 candy-striped, 2 crystal, 3 star-tipped gold.
Raster WearHorn(int id);
// One eye's look: the white shape the pet's eye colour tints, and the lens drawn over it
// (1 hearts, 2 stars).
Raster WearEyeLook(int id);
Raster WearEyeLens(int id);
// One wing of a pair, spreading up and to the left: 1 feathered, 2 butterfly.
Raster WearWing(int id);
// A shirt over the body and its cuff over a front paw: 1 striped, 2 starry.
Raster WearShirt(int id);
Raster WearSleeve(int id);
// The window's icons: the type tabs ("horn", "eyes", "wings", "shirt"), the shop's stall and the
// wardrobe's house, the arrows ("arrow" right, "arrow-left"), the take-off cross and the page dot.
Raster WardrobeIcon(const char* kind);

}  // namespace art
