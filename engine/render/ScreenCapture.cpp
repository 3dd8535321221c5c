/*
 * Reads screen pixels through the current renderer and can store them as a PNG file. Read does the
 * work for the other two methods; its rows start at the bottom, so SavePng turns them over before
 * encoding.
 */
#include "engine/render/ScreenCapture.h"

#include <fstream>

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/util/Log.h"
#include "engine/util/Png.h"

namespace engine {

PixelPicture ScreenCapture::Read(const PixelRect& rect, int channels) {
    PixelPicture picture;
    picture.channels = channels == 4 ? 4 : 3;
    picture.width = rect.width > 0 ? rect.width : 0;
    picture.height = rect.height > 0 ? rect.height : 0;
    if (Renderer* renderer = Renderer::Current()) {
        // The result can be ignored: the size is already set above, and a back end without pixels
        // fills the buffer with zeros, the same black picture as the branch without a renderer.
        renderer->ReadScreen(rect, picture.channels, picture);
    } else {
        picture.pixels.assign(static_cast<std::size_t>(picture.width) * picture.height * picture.channels, 0);
    }
    return picture;
}

PixelPicture ScreenCapture::ReadWholeScreen(int channels) {
    return Read({0, 0, Screen::width(), Screen::height()}, channels);
}

bool ScreenCapture::SavePng(const std::string& path) {
    const PixelPicture picture = ReadWholeScreen(3);
    if (picture.pixels.empty()) {
        Log::Error("Screenshot " + path + ": the screen is empty");
        return false;
    }
    // PNG rows go top first.
    const std::size_t row = static_cast<std::size_t>(picture.width) * 3;
    std::vector<std::uint8_t> flipped(picture.pixels.size());
    for (int y = 0; y < picture.height; ++y) {
        // Output row y comes from the mirrored input row: with a height of 3, row 0 is taken from
        // row 2 and row 2 from row 0.
        std::copy_n(&picture.pixels[(picture.height - 1 - y) * row], row, &flipped[y * row]);
    }
    const std::vector<std::uint8_t> png = EncodePng(picture.width, picture.height, PixelLayout::Rgb, flipped);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (png.empty() || !file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()))) {
        Log::Error("Screenshot " + path + " could not be written");
        return false;
    }
    Log::Info("Screenshot written to " + path);
    return true;
}

}  // namespace engine
