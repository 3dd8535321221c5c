/*
 * Finds the bends of a path by keeping a funnel: an apex, which is the last fixed corner, and a
 * left and a right leg to portal ends. Each portal may narrow a leg. When one leg would pass over
 * the other, the other's end becomes a path corner and the new apex, and the scan resumes from
 * that end's portal.
 */
#include "engine/nav/PathFunnel.h"

#include "engine/nav/NavGeometry.h"

namespace engine::nav {

std::vector<Vec2> PullString(Vec2 start, Vec2 goal, std::span<const Portal> between) {
    std::vector<Portal> portals;
    portals.reserve(between.size() + 2);
    // Start as a portal of no width takes index 0, which the three indices below begin with.
    portals.push_back({start, start});
    portals.insert(portals.end(), between.begin(), between.end());
    portals.push_back({goal, goal});

    std::vector<Vec2> path{start};
    auto addCorner = [&](Vec2 p) {
        if (!(path.back() == p)) path.push_back(p);
    };
    Vec2 apex = start, left = start, right = start;
    std::size_t apexIndex = 0, leftIndex = 0, rightIndex = 0;
    for (std::size_t i = 1; i < portals.size(); ++i) {
        Vec2 newLeft = portals[i].left, newRight = portals[i].right;
        // The right side narrows the funnel when it moves left of the right leg.
        if (Orientation(apex, right, newRight) >= 0) {
            // While apex and right coincide the leg has no direction, so the new end is taken
            // without testing the left leg.
            if (apex == right || Orientation(apex, left, newRight) < 0) {
                right = newRight;
                rightIndex = i;
            } else {
                // It passed over the left leg: the left end is a corner of the path.
                addCorner(left);
                apex = right = left;
                apexIndex = rightIndex = leftIndex;
                // The loop's ++i then moves on to the portal after the corner's own.
                i = apexIndex;
                continue;
            }
        }
        if (Orientation(apex, left, newLeft) <= 0) {
            if (apex == left || Orientation(apex, right, newLeft) > 0) {
                left = newLeft;
                leftIndex = i;
            } else {
                addCorner(right);
                apex = left = right;
                apexIndex = leftIndex = rightIndex;
                i = apexIndex;
                continue;
            }
        }
    }
    addCorner(goal);
    return path;
}

}  // namespace engine::nav
