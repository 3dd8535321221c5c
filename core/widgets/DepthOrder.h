#pragma once

#include "engine/util/Math.h"

// The drawing order of a room object from its height: whatever stands lower is drawn in front,
// 200 orders per world unit, truncated towards zero. `offset` moves the point that decides (a tall
// object sorts by its feet).
inline int DepthOrder(float y, float offset = 0) { return -engine::FloatToInt((y + offset) * 200); }
