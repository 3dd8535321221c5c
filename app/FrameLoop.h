#pragma once

#include <cstdint>
#include <optional>

#include "app/Display.h"
#include "engine/util/Event.h"

namespace engine {
class World;
}

namespace app {

// The one loop of the program, the same in a window and headless: the display's events, the
// world's frame, then the display draws and shows it.
class FrameLoop {
public:
    FrameLoop(engine::World& world, Display& display);
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // No more than this many frames in all (--frames).
    void LimitFrames(std::int64_t frames) { frameLimit = frames; }
    // The game is ending: it asked to quit, the window was closed or the frame limit was reached.
    bool ending() const;
    std::int64_t framesRun() const { return frameCount; }
    // Ends the game after the current frame (the script's quit).
    void Quit();
    // The window was minimised (paused) or brought back, as the script's pause and resume say.
    void Pause(bool paused);

    // One frame; false, and no frame, once the game is ending.
    bool Step();
    // False when the game ended before all of them ran.
    bool StepFrames(std::int64_t frames);
    // Steps frames until `seconds` of game time have passed. False when the game ended first, or
    // when game time stood still for a minute of frames (time scale 0), with a warning: the wait
    // would never end.
    bool StepSeconds(double seconds);

private:
    engine::World& world;
    Display& display;
    engine::Connection render, present;
    std::optional<std::int64_t> frameLimit;
    std::int64_t frameCount = 0;
};

}  // namespace app
