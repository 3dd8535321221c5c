#pragma once

#include <string_view>

#include "engine/store/DateTime.h"

// A stored date that the game never sets later than `furthest`. A later one was edited by hand:
// a warning, and it is brought back (and stored) as `furthest`. Never set reads as the minimum date.
engine::DateTime BoundedDate(std::string_view key, engine::DateTime furthest, std::string_view owner);
