/*
 * Makes a small picture whose alpha shows how far a dissolve has got, judging each pixel by the
 * gradient's first channel against the threshold. Update keeps one mask texture and redraws it
 * when an input differs from the last drawing. The mask object owns the returned texture and
 * replaces it when the size changes.
 */
#include "engine/render/DissolveMask.h"

#include <algorithm>

#include "engine/util/Math.h"

namespace engine {

namespace {
// Nearest sample of a picture at u, v (0..1, rows from the top).
const std::uint8_t* Sample(const RgbaImage& image, float u, float v) {
    // Clamping keeps a u of exactly 1, which would index one past the edge, on the last pixel.
    const int x = Clamp(static_cast<int>(u * image.width), 0, image.width - 1);
    const int y = Clamp(static_cast<int>(v * image.height), 0, image.height - 1);
    return &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
}
}  // namespace

const Texture* DissolveMask::Update(const Texture* picture, const Texture& gradient, float threshold, int drawWidth,
                                    int drawHeight) {
    threshold = Clamp01(threshold);
    if (threshold <= 0.0f) return nullptr;
    // A quarter of the drawn size, rounded up and at least 1: 10 gives 3, 0 gives 1. abs admits
    // negative sizes.
    const int w = std::max(1, (std::abs(drawWidth) + 3) / 4);
    const int h = std::max(1, (std::abs(drawHeight) + 3) / 4);
    const bool sizeChanged = !mask || mask->width() != w || mask->height() != h;
    // A version is compared beside each pointer, so the same texture with a new version is also
    // redrawn.
    if (!sizeChanged && threshold == lastThreshold && &gradient == lastGradient &&
        gradient.version() == lastGradientVersion && picture == lastPicture &&
        (!picture || picture->version() == lastPictureVersion)) {
        return mask.get();
    }
    if (sizeChanged) {
        mask = Texture::FromImage(RgbaImage{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)}, "dissolve");
        mask->streaming = true;
    }
    RgbaImage& out = mask->EditImage();
    const RgbaImage& fade = gradient.image();
    const bool hasFade = !fade.pixels.empty();
    const bool hasPicture = picture && !picture->image().pixels.empty();
    const int cut = static_cast<int>(threshold * 255.0f + 0.5f);
    for (int y = 0; y < h; ++y) {
        const float v = (y + 0.5f) / h;
        for (int x = 0; x < w; ++x) {
            const float u = (x + 0.5f) / w;
            const int level = hasFade ? Sample(fade, u, v)[0] : 0;
            // At threshold 0.5 cut is 128, covering levels 0 to 127. At 1 cut is 255, so level 255
            // needs the separate test to be covered.
            const bool covered = threshold >= 1.0f || level < cut;
            std::uint8_t* p = &out.pixels[(static_cast<std::size_t>(y) * w + x) * 4];
            if (hasPicture) {
                const std::uint8_t* s = Sample(picture->image(), u, v);
                p[0] = s[0], p[1] = s[1], p[2] = s[2], p[3] = covered ? s[3] : 0;
            } else {
                p[0] = p[1] = p[2] = 255;
                p[3] = covered ? 255 : 0;
            }
        }
    }
    lastThreshold = threshold;
    lastGradient = &gradient;
    lastGradientVersion = gradient.version();
    lastPicture = picture;
    lastPictureVersion = picture ? picture->version() : 0;
    return mask.get();
}

}  // namespace engine
