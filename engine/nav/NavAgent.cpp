/*
 * Moves an object along a path found by a WalkableMap and reports on it through events.
 * SetDestination stores the path and leaves its outcome in pending; Update first gives that news
 * and returns, so walking waits for a later update. Walk then advances a local position, which
 * Update writes back before it announces an arrival.
 */
#include "engine/nav/NavAgent.h"

#include <cmath>
#include <algorithm>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// A negative, infinite or NaN setting counts as 0, so such a speed gives no distance to walk.
float NonNegative(float value) { return std::isfinite(value) && value > 0 ? value : 0; }

}  // namespace

void NavAgent::SetDestination(Vec2 destination) {
    path.clear();
    nextPoint = 0;
    WalkableMap* ground = map ? map.Get() : WalkableMap::Active();
    Vec2 position = object().transform().position();
    if (ground) path = ground->FindPath(position, destination);
    if (path.empty()) {
        pending = News::Invalid;
        return;
    }
    // The first corner is the start snapped onto the ground: it only needs walking to when off it.
    if (path.size() > 1 && path.front() == position) nextPoint = 1;
    pending = News::Started;
}

void NavAgent::Stop() {
    path.clear();
    nextPoint = 0;
    pending = News::None;
}

Vec2 NavAgent::NextPathPoint() const { return HasPath() ? path[nextPoint] : object().transform().position(); }

void NavAgent::Update() {
    // One piece of news per update, given last: whatever its handler does waits for the next one.
    if (News news = std::exchange(pending, News::None); news != News::None) {
        (news == News::Started ? navigationStarted : destinationInvalid)();
        return;
    }
    if (!HasPath()) return;
    Transform& place = object().transform();
    Vec2 position = place.position();
    bool arrived = Walk(position, NonNegative(speed) * Time::deltaTime());
    place.SetPosition(position);
    if (arrived) {
        // Cleared before the event: a handler that calls SetDestination would otherwise lose its
        // new path here.
        Stop();
        destinationReached();
    }
}

bool NavAgent::Walk(Vec2& position, float budget) {
    float stopShort = NonNegative(arrivalDistance);
    while (HasPath()) {
        Vec2 target = path[nextPoint];
        bool last = nextPoint + 1 == path.size();
        float distance = Vec2::Distance(position, target);
        // Only the last leg ends early: 0.3 from the destination with arrivalDistance 0.05 leaves
        // 0.25 to walk.
        float walk = last ? distance - stopShort : distance;
        if (walk <= 0 && last) return true;
        if (walk > budget) {
            position += (target - position) * (budget / distance);
            return false;
        }
        if (walk > 0) position += (target - position) * (walk / distance);
        // The rest carries into the next leg: a budget of 0.2 with a corner 0.05 away leaves 0.15.
        budget -= std::max(walk, 0.0f);
        if (last) return true;
        ++nextPoint;
    }
    return false;
}

}  // namespace engine
