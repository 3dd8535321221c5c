/*
 * Shifts a polygon's points by the collider's offset and has SplitPolygon cut the result into the
 * convex pieces the collider is made of, passing on any problem it reports.
 */
#include "engine/physics/PolygonCollider.h"

#include "engine/assets/FieldBinder.h"
#include "engine/physics/PolygonSplitter.h"

namespace engine {

void PolygonCollider::Fields(FieldBinder& fields) {
    Collider::Fields(fields);
    fields("points", points);
}

void PolygonCollider::SetPoints(std::vector<Vec2> value) {
    points = std::move(value);
    Reshape();
}

std::vector<ColliderPiece> PolygonCollider::Pieces(std::string& problem) const {
    std::vector<Vec2> moved = points;
    // Works on a copy, so `points` keeps what was set and repeated calls do not add the offset
    // twice.
    for (Vec2& p : moved) p += offset;
    std::vector<ColliderPiece> pieces;
    for (auto& convex : SplitPolygon(moved, problem)) pieces.push_back(ColliderPiece{.points = std::move(convex)});
    return pieces;
}

}  // namespace engine
