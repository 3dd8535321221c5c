#pragma once

#include <vector>

#include "engine/assets/FieldBinder.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/Component.h"
#include "engine/util/Math.h"

namespace engine {

// One stretch of walkable ground: its outline and the holes in it (a sofa, a pond), corners
// relative to the map's object.
struct WalkableArea {
    std::vector<Vec2> outline;
    std::vector<std::vector<Vec2>> holes;

    void Fields(FieldBinder& f) {
        f("outline", outline);
        f("holes", holes);
    }
};

// A one-way leap from one point of the ground to another (up onto a shelf, say), corners relative
// to the map's object; walkers take it as one more leg of their path.
struct WalkableJump {
    Vec2 from, to;

    void Fields(FieldBinder& f) {
        f("from", from);
        f("to", to);
    }
};

// The ground a room's walkers can reach. Each area is an island of its own, joined to others only
// by jumps. The areas are checked and cut into triangles when the map awakes; a broken outline or
// hole, or a jump with an end off the ground, is left out with a warning.
class WalkableMap : public Component {
public:
    ~WalkableMap() override;

    void Fields(FieldBinder& f) override {
        f("areas", areas);
        f("jumps", jumps);
    }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The map enabled last that is still enabled: the loaded room's.
    static WalkableMap* Active();

    // World points from start, snapped onto the ground, to goal; empty when the goal is off the
    // ground or on an island the start's island has no jumps to.
    std::vector<Vec2> FindPath(Vec2 start, Vec2 goal) const;
    bool Contains(Vec2 point) const;
    int IslandCount() const { return mesh.IslandCount(); }

    std::vector<WalkableArea> areas;
    std::vector<WalkableJump> jumps;

private:
    void Build();
    void AddArea(std::size_t index, const WalkableArea& area);
    void Warn(const std::string& what) const;

    nav::NavMesh mesh;
};

}  // namespace engine
