#pragma once

#include <string>

#include "tools/art/Raster.h"

// Placeholder pictures that read at a glance: what each one is, drawn in flat shapes, numbered
// where the game numbers them, coloured per room and per pet.
namespace art {

Raster RoomBackground(int room);
Raster RoomSplash(int room, bool blueprint);
Raster GenericItem();
Raster Icon(const std::string& name);
Raster ButtonPicture(Rgba colour);
Raster Panel(Rgba colour);
Raster Badge(Rgba colour, const std::string& mark);
// A round badge with a tick: all of something is found.
Raster CheckBadge(Rgba colour);
Raster TextSprite(int index);

}  // namespace art
