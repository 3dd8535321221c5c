/*
 * Turns authored areas into a navigation mesh and answers path and point queries on it. Build runs
 * at Awake and adds the islands before the jumps, because a jump is refused unless both its ends
 * are on the ground. Queries take world points into the object's own space, and path points are
 * taken back out, so the ground follows its object without a rebuild. Enabled maps share one list,
 * which a map leaves when it is disabled or destroyed.
 */
#include "engine/nav/WalkableMap.h"

#include <algorithm>
#include <string>

#include "engine/nav/NavGeometry.h"
#include "engine/nav/OutlineCheck.h"
#include "engine/nav/Triangulation.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Log.h"

namespace engine {

namespace {

// The list does not own its maps, and its last entry is the active one.
std::vector<WalkableMap*>& EnabledMaps() {
    static std::vector<WalkableMap*> maps;
    return maps;
}

void Forget(WalkableMap* map) { std::erase(EnabledMaps(), map); }

}  // namespace

WalkableMap::~WalkableMap() { Forget(this); }

void WalkableMap::Awake() { Build(); }

void WalkableMap::OnEnable() {
    // Removing it first keeps a map from being listed twice and moves it to the end, where Active
    // looks.
    Forget(this);
    EnabledMaps().push_back(this);
}

void WalkableMap::OnDisable() { Forget(this); }

WalkableMap* WalkableMap::Active() { return EnabledMaps().empty() ? nullptr : EnabledMaps().back(); }

void WalkableMap::Build() {
    mesh.Clear();
    for (std::size_t i = 0; i < areas.size(); ++i) AddArea(i, areas[i]);
    for (std::size_t i = 0; i < jumps.size(); ++i) {
        if (!mesh.AddJump(jumps[i].from, jumps[i].to)) {
            Warn("jump " + std::to_string(i) + " does not start and end on the ground, left out");
        }
    }
}

// A fault in the outline drops the whole area, but a faulty hole is dropped alone, and the ground
// it would have cut away stays walkable.
void WalkableMap::AddArea(std::size_t index, const WalkableArea& area) {
    std::string name = "outline " + std::to_string(index);
    std::vector<Vec2> outline = nav::TidyOutline(area.outline);
    if (std::string fault = nav::OutlineFault(outline); !fault.empty()) {
        Warn(name + " " + fault + ", left out");
        return;
    }
    std::vector<std::vector<Vec2>> holes;
    for (std::size_t h = 0; h < area.holes.size(); ++h) {
        std::string holeName = "hole " + std::to_string(h) + " of " + name;
        std::vector<Vec2> hole = nav::TidyOutline(area.holes[h]);
        std::string fault = nav::OutlineFault(hole);
        // Once the borders are known not to touch, a single corner settles whether the whole hole
        // is inside.
        if (fault.empty() && (nav::OutlinesTouch(hole, outline) || !nav::InsideOutline(outline, hole[0]))) {
            fault = "lies outside its outline";
        }
        // Containment is tested both ways, as either hole may surround the other. Only holes
        // already kept are compared, so of two that overlap the earlier one stays.
        if (fault.empty() && std::any_of(holes.begin(), holes.end(), [&](const std::vector<Vec2>& other) {
                return nav::OutlinesTouch(hole, other) || nav::InsideOutline(other, hole[0]) ||
                       nav::InsideOutline(hole, other[0]);
            })) {
            fault = "overlaps another hole";
        }
        if (!fault.empty()) {
            Warn(holeName + " " + fault + ", left out");
            continue;
        }
        holes.push_back(std::move(hole));
    }
    auto triangles = nav::Triangulate(outline, holes);
    if (!triangles) {
        Warn(name + " cannot be cut into triangles, left out");
        return;
    }
    mesh.AddIsland(*triangles);
}

void WalkableMap::Warn(const std::string& what) const {
    Log::Warning("WalkableMap on '" + object().name() + "': " + what);
}

std::vector<Vec2> WalkableMap::FindPath(Vec2 start, Vec2 goal) const {
    const Transform& place = object().transform();
    std::vector<Vec2> path = mesh.FindPath(place.InverseTransformPoint(start), place.InverseTransformPoint(goal));
    for (Vec2& point : path) point = place.TransformPoint(point);
    return path;
}

bool WalkableMap::Contains(Vec2 point) const {
    return mesh.Locate(object().transform().InverseTransformPoint(point)) >= 0;
}

}  // namespace engine
