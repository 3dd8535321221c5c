/*
 * Answers the game's time questions from whichever clock the world has bound, turning ticks into
 * float seconds. With none bound, reads fall back to a default clock, so they work before and
 * after a world's life.
 */
#include "engine/time/Time.h"

#include <cmath>

namespace engine {
namespace {
GameClock unboundClock;
float Seconds(Ticks ticks) { return static_cast<float>(TicksToSeconds(ticks)); }
}  // namespace

GameClock* Time::current = nullptr;

const GameClock& Time::Clock() { return current ? *current : unboundClock; }
void Time::Bind(GameClock* clock) { current = clock; }

float Time::time() {
    const GameClock& c = Clock();
    return Seconds(c.inFixedStep ? c.fixedTicks : c.gameTicks);
}
float Time::deltaTime() {
    const GameClock& c = Clock();
    return c.inFixedStep ? fixedDeltaTime() : Seconds(c.deltaTicks);
}
float Time::unscaledTime() { return Seconds(Clock().realTicks); }
float Time::unscaledDeltaTime() { return Seconds(Clock().unscaledDeltaTicks); }
float Time::realtimeSinceStartup() { return Seconds(Clock().realTicks); }
float Time::timeSinceLevelLoad() { return Seconds(Clock().gameTicks - Clock().levelLoadTicks); }
float Time::timeScale() { return Clock().timeScale; }
void Time::SetTimeScale(float scale) {
    // Negative, infinite and NaN scales all become 0, so -0.5 gives 0. With no bound clock the
    // call does nothing, which leaves the fallback clock unchanged.
    if (current) current->timeScale = std::isfinite(scale) && scale > 0.0f ? scale : 0.0f;
}
std::int64_t Time::frameCount() { return Clock().frameCount; }

}  // namespace engine
