#pragma once

#include <string>

#include "engine/platform/PixelPicture.h"
#include "engine/render/Rect.h"

namespace engine {

// Screen pixels at the end of the frame: after every camera and the interface, before present.
class ScreenCapture {
public:
    // The rectangle (lower-left origin) clamped to the screen: parts off the screen read black.
    // A picture of the requested size in any case; all black without a renderer.
    static PixelPicture Read(const PixelRect& rect, int channels = 3);
    static PixelPicture ReadWholeScreen(int channels = 3);
    // Writes the screen as a PNG file; false, with an error line, when it cannot.
    static bool SavePng(const std::string& path);
};

}  // namespace engine
