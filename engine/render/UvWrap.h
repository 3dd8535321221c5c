#pragma once

#include <vector>

#include "engine/render/Rect.h"

namespace engine {

// A piece of a wrapped texture rectangle: `uv` lies inside one copy of the texture (0..1, y up) and
// `area` is the part of the drawn rectangle it fills (0..1 of it, y up).
struct UvPart {
    Rect uv;
    Rect area;
};

// Textures do not repeat on the 2D renderer, so a scrolled rectangle (uvRect x 0.7, width 1) is
// drawn as up to four parts. Widths and heights above one copy are drawn as one copy.
std::vector<UvPart> WrapUv(const Rect& uv);

}  // namespace engine
