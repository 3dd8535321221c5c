#pragma once

#include "engine/util/Math.h"

namespace engine {

// How a label's glyphs are dressed: a face tint, an outline and a drop shadow (pixels, y up).
// Each language has a pack of these; a label picks one by number.
struct FontMaterial {
    Color faceColor{1, 1, 1, 1};
    int outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};
    Vec2 shadowOffset{0, 0};
    Color shadowColor{0, 0, 0, 0.5f};
};

}  // namespace engine
