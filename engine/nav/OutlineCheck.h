#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/util/Math.h"

namespace engine::nav {

// The corners as authored, without repeats of the previous corner and without a last corner that
// only closes the loop again.
std::vector<Vec2> TidyOutline(std::span<const Vec2> corners);

// Why a tidied outline cannot bound ground ("is open", "crosses itself", "has a corner that is not
// a number"), or empty when it can.
std::string OutlineFault(std::span<const Vec2> outline);

// Some edge of one touches some edge of the other.
bool OutlinesTouch(std::span<const Vec2> a, std::span<const Vec2> b);

}  // namespace engine::nav
