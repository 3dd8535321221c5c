#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace engine {

// The room-change dissolve without shaders: a pixel is covered where the gradient ("_FadeTex")
// is below the threshold ("_Threshold", 0 clear .. 1 covered). The mask is computed on the CPU at a
// quarter of the drawn size into a streaming texture, and only when an input changed.
class DissolveMask {
public:
    // The mask for a drawn size in pixels; the picture (may be null: plain colour) shows through
    // the covered part. Null when nothing is covered.
    const Texture* Update(const Texture* picture, const Texture& gradient, float threshold, int drawWidth, int drawHeight);

private:
    std::shared_ptr<Texture> mask;
    const Texture* lastPicture = nullptr;
    const Texture* lastGradient = nullptr;
    std::uint64_t lastPictureVersion = 0, lastGradientVersion = 0;
    float lastThreshold = -1;
};

}  // namespace engine
