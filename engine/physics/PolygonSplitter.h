#pragma once

#include <string>
#include <vector>

#include "engine/util/Math.h"

namespace engine {

// Convex pieces (each 3 to 8 points, counter-clockwise) covering a simple outline given in either
// winding. An outline of fewer than three points, with crossing edges or without area gives none
// and the reason in `problem`.
std::vector<std::vector<Vec2>> SplitPolygon(const std::vector<Vec2>& outline, std::string& problem);

}  // namespace engine
