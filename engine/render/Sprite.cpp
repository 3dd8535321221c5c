#include "engine/render/Sprite.h"

#include <utility>

namespace engine {

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, std::string name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name.empty() && texture ? texture->name() : std::move(name);
    if (texture) sprite->rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    sprite->texture = std::move(texture);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Placeholder() {
    static const std::shared_ptr<Texture> checker = [] {
        constexpr int kSize = 64, kCell = 16;
        RgbaImage image{kSize, kSize, std::vector<std::uint8_t>(kSize * kSize * 4)};
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const bool magenta = ((x / kCell) + (y / kCell)) % 2 == 0;
                std::uint8_t* p = &image.pixels[(y * kSize + x) * 4];
                p[0] = magenta ? 255 : 0;
                p[1] = 0;
                p[2] = magenta ? 255 : 0;
                p[3] = 255;
            }
        }
        return Texture::FromImage(std::move(image), "missing");
    }();
    return FromTexture(checker, "missing");
}

}  // namespace engine
