#include "engine/render/Texture.h"

#include <atomic>
#include <utility>

#include "engine/util/Log.h"

namespace engine {

std::uint64_t Texture::NextSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

std::shared_ptr<Texture> Texture::FromImage(RgbaImage image, std::string name) {
    auto texture = std::make_shared<Texture>();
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

std::shared_ptr<Texture> Texture::Solid(int width, int height, std::uint32_t rgba, std::string name) {
    RgbaImage image{width, height, {}};
    image.pixels.resize(static_cast<std::size_t>(width > 0 ? width : 0) * (height > 0 ? height : 0) * 4);
    for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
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
        width = height = 1;
    }
    texture->w = width;
    texture->h = height;
    texture->target = true;
    texture->textureName = std::move(name);
    return texture;
}

}  // namespace engine
