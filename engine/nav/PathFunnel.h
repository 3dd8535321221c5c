#pragma once

#include <span>
#include <vector>

#include "engine/util/Math.h"

namespace engine::nav {

// An edge a path crosses, with its ends as seen facing the way the path goes.
struct Portal {
    Vec2 left, right;
};

// Pulls a string from start to goal through the portals in order: the path's corners are the
// portal ends it has to bend around. Start and goal are included, once when they meet.
std::vector<Vec2> PullString(Vec2 start, Vec2 goal, std::span<const Portal> portals);

}  // namespace engine::nav
