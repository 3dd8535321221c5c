#include "core/effects/CurvedAnimation.h"

#include <utility>

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/util/Random.h"

namespace {
// A flight that somehow outlasts this much game time lands at once.
constexpr float kFlightLimit = 3;
// How far the curve may bulge to either side, in world units.
constexpr float kBulge = 3;
}  // namespace

void CurvedAnimation::Fields(engine::FieldBinder& f) {
    f("_renderer", _renderer);
    f("speed", speed);
}

engine::Image* CurvedAnimation::mRenderer() {
    if (!_renderer) _renderer = engine::RefTo(object().GetComponent<engine::Image>());
    return _renderer.Get();
}

void CurvedAnimation::Play(engine::Vec2 StartPosition, engine::Vec2 TargetPosition) {
    StopSequence(flight);
    object().SetActive(true);
    flight = StartSequence(Fly(StartPosition, TargetPosition));
}

void CurvedAnimation::Interrupt() {
    if (!object().activeSelf()) return;
    Land();
    object().SetActive(false);
}

void CurvedAnimation::OnDisable() {
    if (endCall) Land();
}

void CurvedAnimation::Land() {
    StopSequence(flight);
    flight.Reset();
    if (endCall) std::exchange(endCall, nullptr)();
    AnimationEnd(*this);
    AnimationReset(*this);
}

engine::Sequence CurvedAnimation::Fly(engine::Vec2 start, engine::Vec2 target) {
    const float deadline = engine::Time::time() + kFlightLimit;
    const engine::Vec2 control{start.x - engine::Random::Range(-kBulge, kBulge), start.y};
    engine::Transform& place = object().transform();
    place.SetPosition(start);
    // t adds up in float: the 25th step of 0.04 gives just over 1, so the last point drawn lies
    // a hair short of the counter.
    float t = 0;
    while (t <= 1) {
        const float u = 1 - t;
        place.SetPosition({t * t * target.x + u * u * start.x + 2 * u * t * control.x,
                           t * t * target.y + u * u * start.y + 2 * u * t * control.y});
        t += speed;
        if (engine::Time::time() > deadline) break;
        co_await engine::NextFixedStep();
    }
    if (endCall) std::exchange(endCall, nullptr)();
    co_await engine::NextFixedStep();
    AnimationEnd(*this);
    AnimationReset(*this);
    flight.Reset();
}
