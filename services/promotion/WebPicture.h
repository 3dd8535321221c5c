#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/PixelPicture.h"
#include "engine/render/Sprite.h"

// Pictures of the maker's games fetched from the web and turned into sprites (the whole picture,
// pivot in the centre). Only a decoded picture arrives; a failed or undecodable download leaves
// whatever the caller shows as it was.
class WebPicture {
public:
    using Arrived = std::function<void(std::shared_ptr<engine::Sprite>, const engine::PixelPicture&)>;
    using Failed = std::function<void(const std::string& why)>;

    // `arrived` or `failed` runs on a later frame, only while `owner` lives; neither without web
    // requests or for an empty address (failed then runs at once).
    static void Fetch(std::string_view address, std::weak_ptr<void> owner, Arrived arrived, Failed failed = {});
    static std::shared_ptr<engine::Sprite> ToSprite(const engine::PixelPicture& picture, std::string name = {});
};
