/*
 * Creates textures from ready pixels, from a decoder that runs on first read, or as render targets
 * without CPU pixels. Width and height are settled at creation and stay at least 1, so bad input
 * is replaced by a small valid texture instead of a null. Pixels decoded later must match the
 * promised size, or a checker of that size takes their place.
 */
#include "engine/render/Texture.h"

#include <atomic>
#include <utility>

#include "engine/util/Log.h"

namespace engine {

std::uint64_t Texture::NextSerial() {
    // Atomic, so textures created on different threads still get different serials.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

std::shared_ptr<Texture> Texture::FromImage(RgbaImage image, std::string name) {
    auto texture = std::make_shared<Texture>();
    // Negative sizes count as zero, and widening before the multiplication keeps large pictures
    // from overflowing int.
    const std::size_t expected = static_cast<std::size_t>(image.width > 0 ? image.width : 0) *
                                 static_cast<std::size_t>(image.height > 0 ? image.height : 0) * 4;
    if (image.width <= 0 || image.height <= 0 || image.pixels.size() != expected) {
        Log::Warning("Texture " + name + " has no usable pixels; drawing a 1x1 white picture instead");
        image = RgbaImage{1, 1, {255, 255, 255, 255}};
    }
    texture->w = image.width;
    texture->h = image.height;
    texture->pixels = std::move(image);
    texture->textureName = std::move(name);
    return texture;
}

std::shared_ptr<Texture> Texture::Deferred(int width, int height, Decoder decoder, std::string name) {
    // The empty image makes FromImage warn and return its 1x1 white picture.
    if (width <= 0 || height <= 0 || !decoder) return FromImage(RgbaImage{}, std::move(name));
    auto texture = std::make_shared<Texture>();
    texture->w = width;
    texture->h = height;
    texture->decode = std::move(decoder);
    texture->textureName = std::move(name);
    return texture;
}

void Texture::Decode() const {
    // Requires a decoder. It is taken out before it runs, so later reads skip decoding and
    // whatever it captured is released after this statement.
    RgbaImage image = std::exchange(decode, nullptr)();
    const bool fits = image.width == w && image.height == h &&
                      image.pixels.size() == static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    // Sprites may already have taken their rectangle from w and h, so a picture of another size is
    // not accepted.
    pixels = fits ? std::move(image) : Checker(w, h);
}

RgbaImage Texture::Checker(int width, int height) {
    constexpr int kCell = 16;
    width = width > 0 ? width : 1;
    height = height > 0 ? height : 1;
    RgbaImage image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Cells alternate in both directions: pixel (20, 5) is in cell (1, 0), an odd sum, so
            // it is black.
            const bool magenta = ((x / kCell) + (y / kCell)) % 2 == 0;
            std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            p[0] = magenta ? 255 : 0;
            p[1] = 0;
            p[2] = magenta ? 255 : 0;
            p[3] = 255;
        }
    }
    return image;
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, std::uint32_t rgba, std::string name) {
    RgbaImage image{width, height, {}};
    // A size of zero or less gives no pixels, which FromImage turns into its white fallback.
    image.pixels.resize(static_cast<std::size_t>(width > 0 ? width : 0) * (height > 0 ? height : 0) * 4);
    for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        // Red is the top byte: 0xFF8000FF becomes 255, 128, 0, 255.
        image.pixels[i] = static_cast<std::uint8_t>(rgba >> 24);
        image.pixels[i + 1] = static_cast<std::uint8_t>(rgba >> 16);
        image.pixels[i + 2] = static_cast<std::uint8_t>(rgba >> 8);
        image.pixels[i + 3] = static_cast<std::uint8_t>(rgba);
    }
    return FromImage(std::move(image), std::move(name));
}

std::shared_ptr<Texture> Texture::CreateTarget(int width, int height, std::string name) {
    auto texture = std::make_shared<Texture>();
    if (width <= 0 || height <= 0) {
        Log::Warning("Render target " + name + " asked for " + std::to_string(width) + "x" +
                     std::to_string(height) + " pixels; making it 1x1");
        // One bad side resets both, so 0x200 becomes 1x1.
        width = height = 1;
    }
    texture->w = width;
    texture->h = height;
    texture->target = true;
    texture->textureName = std::move(name);
    return texture;
}

}  // namespace engine
