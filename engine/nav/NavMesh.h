#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/nav/PathFunnel.h"
#include "engine/nav/Triangulation.h"
#include "engine/util/Math.h"

namespace engine::nav {

// The walkable ground as triangles, each joined to those it shares an edge with. Each island is
// ground of its own: only jumps lead from one to another.
class NavMesh {
public:
    void Clear();
    void AddIsland(std::span<const Triangle> triangles);
    // A one-way leap between two points of the ground, on one island or two; false, and nothing
    // added, when an end is off the ground.
    bool AddJump(Vec2 from, Vec2 to);

    bool Empty() const { return triangles.empty(); }
    int IslandCount() const { return islands; }

    // The triangle holding p, or -1 off the ground.
    int Locate(Vec2 p) const;
    // The ground's point nearest to p and its triangle (-1 on empty ground).
    Vec2 Snap(Vec2 p, int& triangle) const;

    // The corners of the shortest way on the ground from start (snapped onto the ground) to goal,
    // both ends included (one point when they meet), a jump being a leg from its take-off to its
    // landing; empty when the goal is off the ground or on an island no jump leads to.
    std::vector<Vec2> FindPath(Vec2 start, Vec2 goal) const;

private:
    struct Cell {
        std::array<Vec2, 3> corners;
        std::array<int, 3> neighbours;  // across the edge from corner i to corner i + 1, or -1
        int island = 0;
    };

    struct Jump {
        Vec2 from, to;
        int fromTriangle = -1, toTriangle = -1;
    };
    // A triangle of a corridor and the jump that leads into it (-1: walked in over an edge).
    struct Step {
        int triangle = -1;
        int jump = -1;
    };

    // The triangles from the start's to the goal's, or empty.
    std::vector<Step> Corridor(int from, Vec2 start, int to, Vec2 goal) const;
    // The edge two neighbouring triangles share, as the walker crossing it sees it.
    Portal Crossing(int from, int to) const;

    std::vector<Cell> triangles;
    std::vector<Jump> jumps;
    int islands = 0;
};

}  // namespace engine::nav
