/*
 * Downloads a picture through the engine's web requests and turns the reply into a sprite, passing
 * both the sprite and the raw pixels to the caller. Fetch reports trouble through the optional
 * failed callback, while ToSprite does the pixel work and can also be called with a picture
 * already at hand. Neither keeps state between calls.
 */
#include "services/promotion/WebPicture.h"

#include <cstring>
#include <utility>

#include "engine/platform/WebRequests.h"
#include "engine/render/Texture.h"
#include "engine/util/Log.h"
#include "engine/util/Png.h"
#include "engine/util/Services.h"

void WebPicture::Fetch(std::string_view address, std::weak_ptr<void> owner, Arrived arrived, Failed failed) {
    auto* web = engine::Services::Get<engine::WebRequests>();
    if (!web || address.empty()) {
        if (failed) failed(web ? "no picture address" : "offline: no web requests");
        return;
    }
    // failed is tested before it is called but arrived is not, so the caller must pass a real
    // function for arrived.
    web->GetPicture(address, std::move(owner),
                    [arrived = std::move(arrived), failed = std::move(failed)](const engine::WebReply& reply) {
                        if (reply.ok) {
                            arrived(ToSprite(reply.picture), reply.picture);
                            return;
                        }
                        engine::Log::Info("A promotion picture did not arrive: " + reply.error);
                        if (failed) failed(reply.error);
                    });
}

std::shared_ptr<engine::Sprite> WebPicture::ToSprite(const engine::PixelPicture& picture, std::string name) {
    // The picture's rows run from the bottom and may lack alpha; a texture's run from the top.
    engine::RgbaImage image{picture.width, picture.height, {}};
    // Every byte starts at 255, so a three-channel picture comes out opaque.
    image.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height * 4, 255);
    for (int y = 0; y < picture.height; ++y) {
        const std::uint8_t* from = picture.pixels.data() + static_cast<std::size_t>(y) * picture.width * picture.channels;
        // Source row 0 lands in the last row: with height 4, rows 0, 1, 2, 3 go to 3, 2, 1, 0.
        std::uint8_t* to = image.pixels.data() + static_cast<std::size_t>(picture.height - 1 - y) * picture.width * 4;
        for (int x = 0; x < picture.width; ++x) {
            // channels must be at most 4, or a pixel would spill into its neighbour.
            std::memcpy(to + x * 4, from + x * picture.channels, static_cast<std::size_t>(picture.channels));
        }
    }
    auto texture = engine::Texture::FromImage(std::move(image), name);
    return engine::Sprite::FromTexture(std::move(texture), std::move(name));
}
