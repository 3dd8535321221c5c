#pragma once

#include <functional>
#include <string>

#include "engine/platform/PixelPicture.h"

namespace engine {

// The device's share sheet: a text and a picture offered together. Every share reports exactly one
// completion, on the main thread in a later Poll, whether the player shared or dismissed it.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void Share(std::string text, PixelPicture picture, std::function<void()> done) = 0;
    // Main thread, once a frame: runs the completions that are due.
    virtual void Poll() = 0;
};

}  // namespace engine
