#include "app/HeadlessDisplay.h"

namespace app {

engine::Ticks HeadlessDisplay::NextFrameTicks() {
    // Whole microseconds that add up to exactly one second every 60 frames.
    constexpr std::int64_t kFramesPerSecond = 60;
    const std::int64_t before = frames * engine::kTicksPerSecond / kFramesPerSecond;
    ++frames;
    return frames * engine::kTicksPerSecond / kFramesPerSecond - before;
}

}  // namespace app
