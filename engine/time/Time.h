#pragma once

#include <cstdint>

#include "engine/time/GameClock.h"

namespace engine {

// The game's view of the running world's clock, in seconds (float, as the game counts them).
// Inside a fixed step, time() and deltaTime() read the fixed step's values.
class Time {
public:
    static float time();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float realtimeSinceStartup();
    static float fixedDeltaTime() { return static_cast<float>(TicksToSeconds(kFixedStepTicks)); }
    static float timeSinceLevelLoad();
    static float timeScale();
    static void SetTimeScale(float scale);
    static std::int64_t frameCount();

    static const GameClock& Clock();
    // The world binds its clock while it lives.
    static void Bind(GameClock* clock);

private:
    static GameClock* current;
};

}  // namespace engine
