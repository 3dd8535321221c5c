#pragma once

#include <cstddef>
#include <vector>

#include "engine/assets/FieldBinder.h"
#include "engine/nav/WalkableMap.h"
#include "engine/scene/Component.h"
#include "engine/util/Event.h"
#include "engine/util/Math.h"

namespace engine {

// Walks its object over a walkable map. Its news comes from its own update, never from inside
// SetDestination or Stop, so a handler may send it on again at once:
//   navigationStarted    the update after a destination with a path was set;
//   destinationReached   the update in which it came within arrivalDistance of the destination;
//   destinationInvalid   the update after a destination off the ground, on another island or
//                        with no map to walk on.
// It moves the object's x and y only while it has a path; where code puts it between walks stands.
class NavAgent : public Component {
public:
    void Fields(FieldBinder& f) override {
        f("speed", speed);
        f("arrivalDistance", arrivalDistance);
        f("map", map);
    }
    void Update() override;

    // Plans from where the object stands now; a new destination replaces the walk under way.
    void SetDestination(Vec2 destination);
    // Drops the walk and any news not yet given, silently.
    void Stop();
    // The point it walks towards now; its own position when it has no path.
    Vec2 NextPathPoint() const;
    bool HasPath() const { return nextPoint < path.size(); }

    float speed = 1.0f;             // world units a second
    float arrivalDistance = 0.05f;  // this near the destination counts as there
    Ref<WalkableMap> map;           // none: the room's map (WalkableMap::Active)

    Event<> navigationStarted;
    Event<> destinationReached;
    Event<> destinationInvalid;

private:
    enum class News { None, Started, Invalid };

    // Walks up to `budget` along the path; true when it arrived.
    bool Walk(Vec2& position, float budget);

    std::vector<Vec2> path;
    std::size_t nextPoint = 0;
    News pending = News::None;
};

}  // namespace engine
