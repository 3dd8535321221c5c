/*
 * Computes a canvas scale by blending the width and height ratios in log space.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/assets/FieldBinder.h"

namespace engine {

float CanvasScaler::ScaleFor(int screenWidth, int screenHeight) const {
    // Zero or negative sizes have no usable logarithm, so the scale stays 1.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenWidth <= 0 || screenHeight <= 0) return 1;
    const float w = std::log2(screenWidth / referenceResolution.x);
    const float h = std::log2(screenHeight / referenceResolution.y);
    // Ratios 2 and 1 blended at 0.5 give about 1.41, their geometric mean.
    return std::exp2(w + (h - w) * Clamp01(matchWidthOrHeight));
}

void CanvasScaler::Fields(FieldBinder& fields) {
    fields("referenceResolution", referenceResolution);
    fields("matchWidthOrHeight", matchWidthOrHeight);
}

}  // namespace engine
