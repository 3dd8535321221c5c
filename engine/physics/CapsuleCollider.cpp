/*
 * Builds a capsule from convex pieces: a circle at each end of the longer side and a box between
 * them, or a single circle when the sides are equal. An unusable size gives no pieces and a
 * reason.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/assets/FieldBinder.h"
#include "engine/physics/BoxCollider.h"

namespace engine {

void CapsuleCollider::Fields(FieldBinder& fields) {
    Collider::Fields(fields);
    fields("size", size);
}

void CapsuleCollider::SetSize(Vec2 value) {
    size = value;
    Reshape();
}

std::vector<ColliderPiece> CapsuleCollider::Pieces(std::string& problem) const {
    if (!(size.x > 0) || !(size.y > 0) || !std::isfinite(size.x) || !std::isfinite(size.y)) {
        problem = "a capsule's size must be above zero";
        return {};
    }
    const bool upright = size.y >= size.x;
    const float radius = (upright ? size.x : size.y) * 0.5f;
    // Size (1, 2) gives radius 0.5 and reach 1 - 0.5 = 0.5, so the circles sit 0.5 above and below
    // the offset.
    const float reach = (upright ? size.y : size.x) * 0.5f - radius;  // centre to each end circle
    // Without reach the bar would have no length.
    if (reach <= 0) return {ColliderPiece{.circle = true, .centre = offset, .radius = radius}};
    const Vec2 axis = upright ? Vec2{0, reach} : Vec2{reach, 0};
    const Vec2 bar = upright ? Vec2{size.x, 2 * reach} : Vec2{2 * reach, size.y};
    return {ColliderPiece{.circle = true, .centre = offset + axis, .radius = radius},
            ColliderPiece{.circle = true, .centre = offset - axis, .radius = radius},
            ColliderPiece{.points = BoxCorners(offset, bar, 0)}};
}

}  // namespace engine
