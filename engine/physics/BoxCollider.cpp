/*
 * Gives a rectangular collider as one polygon of four points in its object's units. The setters
 * store a value and then call Reshape, a step that writing the public fields directly skips.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/assets/FieldBinder.h"

namespace engine {

std::vector<Vec2> BoxCorners(Vec2 centre, Vec2 size, float angleDegrees) {
    const float c = std::cos(angleDegrees * kDegToRad), s = std::sin(angleDegrees * kDegToRad);
    const Vec2 h = size * 0.5f;
    std::vector<Vec2> corners;
    // Starts at the lower left. Size (2, 1) at 90 degrees turns the first corner from (-1, -0.5)
    // to (0.5, -1).
    for (Vec2 corner : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}}) {
        corners.push_back(centre + Vec2{c * corner.x - s * corner.y, s * corner.x + c * corner.y});
    }
    return corners;
}

void BoxCollider::Fields(FieldBinder& fields) {
    Collider::Fields(fields);
    fields("size", size);
    fields("angle", angle);
}

void BoxCollider::SetSize(Vec2 value) {
    size = value;
    Reshape();
}

void BoxCollider::SetAngle(float degrees) {
    angle = degrees;
    Reshape();
}

std::vector<ColliderPiece> BoxCollider::Pieces(std::string& problem) const {
    // Written as a negated test so that NaN is refused too.
    if (!(size.x > 0) || !(size.y > 0) || !std::isfinite(size.x) || !std::isfinite(size.y) || !std::isfinite(angle)) {
        problem = "a box's size must be above zero";
        return {};
    }
    return {ColliderPiece{.points = BoxCorners(offset, size, angle)}};
}

}  // namespace engine
