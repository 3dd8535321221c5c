#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Pixels handed between the game and the platform: 8 bits a channel, rows from the bottom (pixel
// (0, 0) is the lower-left corner), the way the screen capture reads them.
struct PixelPicture {
    int width = 0;
    int height = 0;
    int channels = 0;  // 3 = RGB, 4 = RGBA
    std::vector<std::uint8_t> pixels;

    // Sizes that agree with each other and with the pixel buffer.
    bool Valid() const;

    // Decodes PNG file bytes into RGBA. Nothing, with the reason in why, when the bytes are not a
    // PNG picture or it has more than maxPixels pixels.
    static std::optional<PixelPicture> Decode(std::string_view bytes, std::size_t maxPixels, std::string& why);
    // The PNG file bytes of this picture; nothing when it is not Valid.
    std::optional<std::string> EncodePng() const;
};

}  // namespace engine
