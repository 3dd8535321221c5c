#pragma once

#include <cstdint>
#include <vector>

#include "engine/util/Png.h"

namespace test {

// 57 bytes: a 2 x 2 picture's signature and header, then a data chunk claiming 2^31 bytes.
inline std::vector<std::uint8_t> HugeChunkPng() {
    const std::vector<std::uint8_t> good = engine::EncodePng(2, 2, engine::PixelLayout::Rgba,
                                                             std::vector<std::uint8_t>(16, 0x80));
    std::vector<std::uint8_t> png(good.begin(), good.begin() + 33);  // signature 8, header chunk 25
    png.insert(png.end(), {0x80, 0x00, 0x00, 0x00, 'I', 'D', 'A', 'T'});
    png.resize(57, 0x00);
    return png;
}

}  // namespace test
