#pragma once

#include <span>

#include "engine/util/Math.h"

namespace engine::nav {

// Twice the signed area of a, b, c: positive when c lies left of the line a -> b (y up).
// Worked in double so that nearly straight corners keep their sign.
double Orientation(Vec2 a, Vec2 b, Vec2 c);

// Closed segments a-b and c-d share at least one point.
bool SegmentsTouch(Vec2 a, Vec2 b, Vec2 c, Vec2 d);

// Twice the signed area of a closed outline: positive when it runs counter-clockwise.
double SignedArea(std::span<const Vec2> outline);

// Crossing-number test; a point on the boundary may fall either way.
bool InsideOutline(std::span<const Vec2> outline, Vec2 p);

// Inside or on the edge of the counter-clockwise triangle a, b, c, within `tolerance`.
bool InsideTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 p, float tolerance);

Vec2 ClosestOnSegment(Vec2 a, Vec2 b, Vec2 p);
// The triangle's point nearest to p (p itself when it lies inside).
Vec2 ClosestOnTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 p);

bool IsFinite(Vec2 p);

}  // namespace engine::nav
