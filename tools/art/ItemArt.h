#pragma once

#include "tools/art/Raster.h"

namespace art {

// An item of a room: one of a dozen household things, picked and coloured by its number, so
// neighbouring items differ at a glance.
Raster RoomItem(int room, int item);

}  // namespace art
