#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// An outline of points around its offset. A convex outline of up to 8 points is one piece; a
// concave or longer one is split into triangles.
class PolygonCollider : public Collider {
public:
    std::vector<Vec2> points;

    void Fields(FieldBinder& fields) override;
    void SetPoints(std::vector<Vec2> value);
    std::vector<ColliderPiece> Pieces(std::string& problem) const override;
};

}  // namespace engine
