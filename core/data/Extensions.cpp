/*
 * Reads a render target back into a three-channel picture, or makes a black one of the same size.
 */
#include "core/data/Extensions.h"

#include "engine/render/Renderer.h"

engine::PixelPicture Extensions::toTexture2D(const engine::Texture& rTex) {
    engine::PixelPicture picture;
    engine::Renderer* renderer = engine::Renderer::Current();
    // A failed read also falls through to black: every field is set again below, so 4 by 2 pixels
    // give 24 zero bytes.
    if (renderer && renderer->ReadTarget(rTex, {0, 0, rTex.width(), rTex.height()}, 3, picture)) return picture;
    picture.width = rTex.width();
    picture.height = rTex.height();
    picture.channels = 3;
    picture.pixels.assign(static_cast<std::size_t>(rTex.width()) * static_cast<std::size_t>(rTex.height()) * 3, 0);
    return picture;
}
