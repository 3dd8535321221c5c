#pragma once

#include <string_view>

#include "tools/art/Raster.h"

namespace art {

// An item of a room: the thing its description names first (a door, a lamp, a shell...), or else
// one of a dozen household things picked by its number; coloured by its number, so neighbouring
// items differ at a glance.
Raster RoomItem(int room, int item, std::string_view description = {});

// The name of the kind of thing RoomItem draws ("door", "lamp"...).
std::string_view RoomItemKind(int room, int item, std::string_view description);

}  // namespace art
