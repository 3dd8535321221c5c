/*
 * Gives a round collider as a single circle piece, provided its radius is finite and above zero.
 */
#include "engine/physics/CircleCollider.h"

#include "engine/assets/FieldBinder.h"

namespace engine {

void CircleCollider::Fields(FieldBinder& fields) {
    Collider::Fields(fields);
    fields("radius", radius);
}

void CircleCollider::SetRadius(float value) {
    radius = value;
    Reshape();
}

std::vector<ColliderPiece> CircleCollider::Pieces(std::string& problem) const {
    // The negated comparison also refuses NaN, for which radius > 0 is false.
    if (!(radius > 0) || !std::isfinite(radius)) {
        problem = "a circle's radius must be above zero";
        return {};
    }
    return {ColliderPiece{.circle = true, .centre = offset, .radius = radius}};
}

}  // namespace engine
