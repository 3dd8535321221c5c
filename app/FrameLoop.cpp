/*
 * Steps the world one frame at a time: events first, then the world with the frame's length, while
 * drawing and showing hang on the world's render and present stages. StepFrames and StepSeconds
 * repeat Step and give up as soon as it refuses.
 */
#include "app/FrameLoop.h"

#include <cstdint>
#include <string>

#include "engine/scene/World.h"
#include "engine/util/Log.h"

namespace app {

namespace {
constexpr std::int64_t kStandStillFrames = 60 * 60;
}

// The connected lambdas hold this, so the loop must stay at its address.
FrameLoop::FrameLoop(engine::World& world, Display& display) : world(world), display(display) {
    render = world.stages.render.Connect([this] { this->display.Render(); });
    present = world.stages.present.Connect([this] { this->display.Present(); });
}

bool FrameLoop::ending() const {
    return world.quitRequested() || (frameLimit && frameCount >= *frameLimit);
}

void FrameLoop::Quit() { world.RequestQuit(); }

void FrameLoop::Pause(bool paused) { world.Pause(paused); }

bool FrameLoop::Step() {
    if (ending()) return false;
    display.PumpEvents(world);
    // The events just pumped may have asked to quit; that frame is neither stepped nor counted.
    if (world.quitRequested()) return false;
    world.StepFrame(display.NextFrameTicks());
    ++frameCount;
    return true;
}

bool FrameLoop::StepFrames(std::int64_t frames) {
    for (std::int64_t i = 0; i < frames; ++i) {
        if (!Step()) return false;
    }
    return true;
}

bool FrameLoop::StepSeconds(double seconds) {
    const engine::Ticks start = world.clock().gameTicks;
    const engine::Ticks wait = engine::SecondsToTicks(seconds);
    // Compares with the room left, since start + wait could overflow.
    const engine::Ticks end = wait > INT64_MAX - start ? INT64_MAX : start + wait;
    std::int64_t stillFrames = 0;
    while (world.clock().gameTicks < end) {
        const engine::Ticks before = world.clock().gameTicks;
        if (!Step()) return false;
        // Only still frames in a row count; one tick of progress starts again from 0.
        stillFrames = world.clock().gameTicks == before ? stillFrames + 1 : 0;
        if (stillFrames >= kStandStillFrames) {
            engine::Log::Warning("Game time stood still for " + std::to_string(kStandStillFrames) +
                                 " frames (time scale 0); the wait for game time was given up.");
            return false;
        }
    }
    return true;
}

}  // namespace app
