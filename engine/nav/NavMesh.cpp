/*
 * Holds walkable ground as linked triangles and finds ways across it. AddIsland links triangles by
 * their shared edges, and AddJump ties its two ends to triangles already added, so the ground
 * comes before its jumps. FindPath locates both ends, has Corridor search for a chain of
 * triangles, turns each edge walked over into a portal with Crossing, and passes the portals to
 * PullString one leg at a time. Neighbours, jumps and corridor steps refer to triangles by index,
 * so the triangles must keep their order until Clear.
 */
#include "engine/nav/NavMesh.h"

#include <limits>
#include <map>
#include <queue>
#include <utility>

#include "engine/nav/NavGeometry.h"
#include "engine/nav/PathFunnel.h"

namespace engine::nav {

namespace {

constexpr float kOnGround = 1e-4f;  // how far off an edge a point still stands on it

using Corner = std::pair<float, float>;
// Edges match by exact coordinates: corners that differ by the slightest rounding are not joined.
Corner Key(Vec2 p) { return {p.x, p.y}; }

// Adds a leg's corners to a path, its first one only where the path does not end there already.
void AddLeg(std::vector<Vec2>& path, const std::vector<Vec2>& leg) {
    for (const Vec2& corner : leg) {
        if (path.empty() || path.back() != corner) path.push_back(corner);
    }
}

}  // namespace

void NavMesh::Clear() {
    triangles.clear();
    jumps.clear();
    islands = 0;
}

bool NavMesh::AddJump(Vec2 from, Vec2 to) {
    const int take = Locate(from), land = Locate(to);
    if (take < 0 || land < 0) return false;
    jumps.push_back({from, to, take, land});
    return true;
}

void NavMesh::AddIsland(std::span<const Triangle> cut) {
    int island = islands++;
    // Edges by their ends; a bridge's two sides meet here as one edge, as they should.
    std::map<std::pair<Corner, Corner>, std::pair<int, int>> open;
    // The map lasts for this call only, so an edge shared with an earlier island stays unjoined.
    for (const Triangle& t : cut) {
        int index = static_cast<int>(triangles.size());
        triangles.push_back({t, {-1, -1, -1}, island});
        for (int e = 0; e < 3; ++e) {
            Corner a = Key(t[e]), b = Key(t[(e + 1) % 3]);
            // Two counter-clockwise neighbours run their shared edge in opposite directions, so
            // the partner of a -> b was stored as b -> a. Edges that find no partner are the rim
            // and keep -1.
            auto reversed = open.find({b, a});
            if (reversed != open.end()) {
                auto [other, otherEdge] = reversed->second;
                triangles[static_cast<std::size_t>(index)].neighbours[e] = other;
                triangles[static_cast<std::size_t>(other)].neighbours[otherEdge] = index;
                open.erase(reversed);
            } else {
                open[{a, b}] = {index, e};
            }
        }
    }
}

int NavMesh::Locate(Vec2 p) const {
    if (!IsFinite(p)) return -1;
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        const auto& c = triangles[i].corners;
        // On a shared edge both triangles hold the point, and the lower index wins.
        if (InsideTriangle(c[0], c[1], c[2], p, kOnGround)) return static_cast<int>(i);
    }
    return -1;
}

Vec2 NavMesh::Snap(Vec2 p, int& triangle) const {
    triangle = -1;
    Vec2 best = p;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        const auto& c = triangles[i].corners;
        Vec2 q = ClosestOnTriangle(c[0], c[1], c[2], p);
        float d = Vec2::Distance(p, q);
        if (d < bestDistance) {
            bestDistance = d;
            best = q;
            triangle = static_cast<int>(i);
            if (d == 0) break;
        }
    }
    return best;
}

std::vector<Vec2> NavMesh::FindPath(Vec2 start, Vec2 goal) const {
    int to = Locate(goal);
    // A goal on the ground also proves the mesh is not empty, so Snap has triangles to search
    // below.
    if (to < 0 || !IsFinite(start)) return {};
    int from = Locate(start);
    if (from < 0) start = Snap(start, from);
    // Without jumps no search can cross between islands; with them, Corridor decides.
    if (jumps.empty() &&
        triangles[static_cast<std::size_t>(from)].island != triangles[static_cast<std::size_t>(to)].island) {
        return {};
    }
    std::vector<Step> corridor = Corridor(from, start, to, goal);
    if (corridor.empty()) return {};
    // Pulled tight leg by leg: each jump ends one walk and starts the next.
    std::vector<Vec2> path;
    std::vector<Portal> portals;
    Vec2 legStart = start;
    for (std::size_t i = 0; i + 1 < corridor.size(); ++i) {
        const Step& next = corridor[i + 1];
        if (next.jump < 0) {
            portals.push_back(Crossing(corridor[i].triangle, next.triangle));
            continue;
        }
        const Jump& jump = jumps[static_cast<std::size_t>(next.jump)];
        AddLeg(path, PullString(legStart, jump.from, portals));
        portals.clear();
        legStart = jump.to;
        // The landing begins the next leg, and AddLeg drops the repeat if that leg starts with it.
        path.push_back(legStart);
    }
    AddLeg(path, PullString(legStart, goal, portals));
    return path;
}

std::vector<NavMesh::Step> NavMesh::Corridor(int from, Vec2 start, int to, Vec2 goal) const {
    // A* over the triangles, each entered at the middle of the edge it was reached by, or where
    // the jump into it lands.
    std::size_t count = triangles.size();
    std::vector<float> cost(count, std::numeric_limits<float>::infinity());
    std::vector<Vec2> entry(count);
    std::vector<int> cameFrom(count, -1);
    std::vector<int> jumpedIn(count, -1);
    std::vector<char> closed(count, 0);
    using Open = std::pair<float, int>;
    // std::greater puts the lowest estimate on top: cost so far plus the straight distance to the
    // goal.
    std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
    cost[static_cast<std::size_t>(from)] = 0;
    entry[static_cast<std::size_t>(from)] = start;
    open.push({Vec2::Distance(start, goal), from});
    while (!open.empty()) {
        int current = open.top().second;
        open.pop();
        auto here = static_cast<std::size_t>(current);
        // A triangle is pushed again whenever a cheaper way in is found, so outdated entries can
        // surface later and are skipped.
        if (closed[here]) continue;
        closed[here] = 1;
        // The goal ends the search when taken from the queue, not when first reached, since a
        // cheaper way in may turn up between the two.
        if (current == to) break;
        const auto reach = [&](int next, Vec2 at, float reached, int jump) {
            auto there = static_cast<std::size_t>(next);
            if (closed[there] || reached >= cost[there]) return;
            cost[there] = reached;
            entry[there] = at;
            cameFrom[there] = current;
            jumpedIn[there] = jump;
            open.push({reached + Vec2::Distance(at, goal), next});
        };
        const Cell& cell = triangles[here];
        for (int e = 0; e < 3; ++e) {
            if (cell.neighbours[e] < 0) continue;
            Vec2 middle = (cell.corners[e] + cell.corners[(e + 1) % 3]) * 0.5f;
            reach(cell.neighbours[e], middle, cost[here] + Vec2::Distance(entry[here], middle), -1);
        }
        for (std::size_t j = 0; j < jumps.size(); ++j) {
            const Jump& jump = jumps[j];
            if (jump.fromTriangle != current) continue;
            // With 4 spent so far, 3 to the take-off and a leap of 2, the landing triangle costs
            // 9.
            float reached = cost[here] + Vec2::Distance(entry[here], jump.from) + Vec2::Distance(jump.from, jump.to);
            reach(jump.toTriangle, jump.to, reached, static_cast<int>(j));
        }
    }
    if (!closed[static_cast<std::size_t>(to)]) return {};
    std::vector<Step> corridor;
    // The start is closed first, so reach never gives it a predecessor and its -1 ends the walk
    // back.
    for (int t = to; t >= 0; t = cameFrom[static_cast<std::size_t>(t)]) {
        corridor.push_back({t, jumpedIn[static_cast<std::size_t>(t)]});
    }
    return {corridor.rbegin(), corridor.rend()};
}

Portal NavMesh::Crossing(int from, int to) const {
    const Cell& cell = triangles[static_cast<std::size_t>(from)];
    for (int e = 0; e < 3; ++e) {
        if (cell.neighbours[e] != to) continue;
        // Leaving a counter-clockwise triangle, the edge's first corner is on the right.
        return {cell.corners[(e + 1) % 3], cell.corners[e]};
    }
    // Left for triangles that share no edge; FindPath asks only about steps walked over one.
    return {};
}

}  // namespace engine::nav
