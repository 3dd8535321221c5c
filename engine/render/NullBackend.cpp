/*
 * Answers a pixel read with zeros of the requested size, negative sides counting as 0, and returns
 * false.
 */
#include "engine/render/NullBackend.h"

namespace engine {

bool NullBackend::ReadPixels(const PixelRect& rect, int channels, std::vector<std::uint8_t>& out) {
    out.assign(static_cast<std::size_t>(rect.width > 0 ? rect.width : 0) * (rect.height > 0 ? rect.height : 0) *
                   (channels == 4 ? 4 : 3),
               0);
    return false;
}

}  // namespace engine
