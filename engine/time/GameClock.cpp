/*
 * Turns the real time elapsed into the frame's capped and scaled game time, and into the number of
 * fixed steps to run.
 */
#include "engine/time/GameClock.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

Ticks SecondsToTicks(double seconds) {
    if (!(seconds > 0.0)) return 0;  // also NaN
    const double ticks = std::round(seconds * kTicksPerSecond);
    // Stopping at half the range leaves room to add the result to a clock reading.
    if (ticks >= static_cast<double>(std::numeric_limits<Ticks>::max() / 2)) {
        return std::numeric_limits<Ticks>::max() / 2;
    }
    return static_cast<Ticks>(ticks);
}

int GameClock::BeginFrame(Ticks elapsedReal) {
    elapsedReal = std::max<Ticks>(elapsedReal, 0);
    ++frameCount;
    realTicks += elapsedReal;
    unscaledDeltaTicks = std::min(elapsedReal, kMaxFrameDeltaTicks);
    // A negative, infinite or NaN scale counts as 0, so game time never runs backwards.
    const float scale = std::isfinite(timeScale) && timeScale > 0.0f ? timeScale : 0.0f;
    deltaTicks = static_cast<Ticks>(std::llround(static_cast<double>(unscaledDeltaTicks) * scale));
    gameTicks += deltaTicks;
    fixedAccumulator += deltaTicks;
    int steps = 0;
    while (fixedAccumulator >= kFixedStepTicks && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator -= kFixedStepTicks;
        ++steps;
    }
    // Steps past the cap are dropped rather than carried into a spiral of catching up.
    if (fixedAccumulator >= kFixedStepTicks) fixedAccumulator %= kFixedStepTicks;
    return steps;
}

}  // namespace engine
