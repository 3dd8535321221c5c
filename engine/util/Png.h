#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

enum class PixelLayout { Rgb = 3, Rgba = 4 };

// Rows top first, four bytes a pixel.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// Rows top first, stride bytes apart (0: packed). Empty, with a warning, when the size or the
// buffer does not add up.
std::vector<std::uint8_t> EncodePng(int width, int height, PixelLayout layout, std::span<const std::uint8_t> pixels,
                                    int stride = 0);

struct PictureSize {
    int width = 0;
    int height = 0;
};

// The picture's size from its header alone; nothing, with a warning, for data that is not a PNG.
std::optional<PictureSize> PngSize(std::span<const std::uint8_t> bytes);

// Nothing, with a warning, for data that is not a whole, readable PNG.
std::optional<RgbaImage> DecodePng(std::span<const std::uint8_t> bytes);

}  // namespace engine
