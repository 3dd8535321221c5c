/*
 * Converts between PNG bytes and a picture held as raw pixels with its bottom row first. Decoding
 * checks the header and size before it unpacks anything, and encoding checks that the pixel buffer
 * matches its stated size; both then pass the rows through the same flip.
 */
#include "engine/platform/PixelPicture.h"

#include <climits>
#include <cstring>
#include <span>

#include <stb_image.h>

#include "engine/util/Png.h"

namespace engine {
namespace {

// Files list rows from the top, pictures here from the bottom: the same swap both ways.
std::vector<std::uint8_t> FlipRows(std::span<const std::uint8_t> pixels, int width, int height, int channels) {
    const std::size_t row = static_cast<std::size_t>(width) * static_cast<std::size_t>(channels);
    std::vector<std::uint8_t> flipped(pixels.size());
    // With height 3, row 0 goes to 2, row 1 stays and row 2 goes to 0. The pixels must hold width
    // * height * channels bytes, or the copy reads past their end.
    for (int y = 0; y < height; ++y) {
        std::memcpy(flipped.data() + row * static_cast<std::size_t>(height - 1 - y),
                    pixels.data() + row * static_cast<std::size_t>(y), row);
    }
    return flipped;
}

}  // namespace

bool PixelPicture::Valid() const {
    if (width <= 0 || height <= 0 || (channels != 3 && channels != 4)) return false;
    return pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * channels;
}

std::optional<PixelPicture> PixelPicture::Decode(std::string_view bytes, std::size_t maxPixels, std::string& why) {
    int width = 0, height = 0, fileChannels = 0;
    // stb_image takes the length as an int, hence the upper limit. This call reads only the
    // header, without unpacking pixels.
    if (bytes.empty() || bytes.size() > INT_MAX ||
        !stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                               &height, &fileChannels)) {
        why = "not a picture";
        return std::nullopt;
    }
    // The size is read before decoding: a small file can hold a picture too big to unpack.
    if (width <= 0 || height <= 0 || static_cast<std::size_t>(width) * static_cast<std::size_t>(height) > maxPixels) {
        why = "picture too large (" + std::to_string(width) + " x " + std::to_string(height) + ")";
        return std::nullopt;
    }
    // The header check also accepts other formats stb_image knows, such as JPEG; those are turned
    // away here.
    auto decoded = DecodePng(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    if (!decoded) {
        why = "not a PNG picture";
        return std::nullopt;
    }
    // Decoded pictures have four channels, whatever the file held; three occur only in pictures
    // built elsewhere.
    return PixelPicture{decoded->width, decoded->height, 4,
                        FlipRows(decoded->pixels, decoded->width, decoded->height, 4)};
}

std::optional<std::string> PixelPicture::EncodePng() const {
    // Must come before FlipRows, which trusts the sizes it is given.
    if (!Valid()) return std::nullopt;
    // The engine:: is needed: inside this method the plain name finds the member itself.
    const auto png = engine::EncodePng(width, height, channels == 4 ? PixelLayout::Rgba : PixelLayout::Rgb,
                                       FlipRows(pixels, width, height, channels));
    if (png.empty()) return std::nullopt;
    return std::string(png.begin(), png.end());
}

}  // namespace engine
