#pragma once

#include "engine/time/GameClock.h"

namespace engine {
class World;
}

namespace app {

// Where frames are shown and where the player's input comes from: a window, or nothing at all in
// a headless run. The frame loop asks it for events before each frame and hands it the frame to
// draw and show.
class Display {
public:
    virtual ~Display() = default;

    // Window and device events, before the frame: pause and resume reach the world's components,
    // a closed window asks the world to quit.
    virtual void PumpEvents(engine::World& world) = 0;
    // Draws the world as it stands after the frame's updates.
    virtual void Render() = 0;
    // Shows the drawn frame.
    virtual void Present() = 0;
    // Real time since the previous frame; a window waits here for its next frame.
    virtual engine::Ticks NextFrameTicks() = 0;
};

}  // namespace app
