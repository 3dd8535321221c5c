#include "engine/render/Sprite.h"

#include <utility>

namespace engine {

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, std::string name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name.empty() && texture ? texture->name() : std::move(name);
    if (texture) sprite->rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    // Moved last, since the name and the rectangle are read from it above. A null texture leaves
    // the rectangle as it was.
    sprite->texture = std::move(texture);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Placeholder() {
    // The checker is made once and shared, while each call wraps it in a new Sprite.
    static const std::shared_ptr<Texture> checker = Texture::FromImage(Texture::Checker(64, 64), "missing");
    return FromTexture(checker, "missing");
}

}  // namespace engine
