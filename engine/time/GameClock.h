#pragma once

#include <cstdint>

namespace engine {

// Time is kept in whole microseconds so that waits end exactly where they should.
using Ticks = std::int64_t;
inline constexpr Ticks kTicksPerSecond = 1'000'000;
inline constexpr Ticks kFixedStepTicks = 20'000;          // 0.02 s of game time
inline constexpr Ticks kMaxFrameDeltaTicks = 333'333;     // a long stall never becomes one giant step
inline constexpr int kMaxFixedStepsPerFrame = 17;

Ticks SecondsToTicks(double seconds);  // negative and NaN give 0; huge values saturate
inline double TicksToSeconds(Ticks ticks) { return static_cast<double>(ticks) / kTicksPerSecond; }

// The frame's clocks: game time (scaled, stops at scale 0), real time, the fixed step, counts.
struct GameClock {
    Ticks gameTicks = 0;           // game time at this frame
    Ticks deltaTicks = 0;          // game time since the previous frame
    Ticks realTicks = 0;           // real time since start-up (uncapped)
    Ticks unscaledDeltaTicks = 0;  // real time since the previous frame, capped
    Ticks fixedTicks = 0;          // game time of the last fixed step
    Ticks levelLoadTicks = 0;      // game time when the last non-additive scene load finished
    float timeScale = 1.0f;
    std::int64_t frameCount = 0;
    std::int64_t fixedStepCount = 0;
    bool inFixedStep = false;
    Ticks fixedAccumulator = 0;

    // Advances to the next frame by `elapsedReal` ticks; returns the number of fixed steps it owes.
    int BeginFrame(Ticks elapsedReal);
};

}  // namespace engine
