#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/util/Math.h"

namespace engine::nav {

using Triangle = std::array<Vec2, 3>;  // counter-clockwise

// Cuts a checked outline with checked holes inside it into triangles: each hole is joined to the
// outline by a bridge, then ears are clipped. Nothing when the shape defeats it.
std::optional<std::vector<Triangle>> Triangulate(std::span<const Vec2> outline,
                                                 std::span<const std::vector<Vec2>> holes);

}  // namespace engine::nav
