#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A rectangle around its offset, turned by `angle` degrees.
class BoxCollider : public Collider {
public:
    Vec2 size{1, 1};
    float angle = 0;

    void Fields(FieldBinder& fields) override;
    void SetSize(Vec2 value);
    void SetAngle(float degrees);
    std::vector<ColliderPiece> Pieces(std::string& problem) const override;
};

// The four corners of a box, counter-clockwise; shared by boxes and capsules.
std::vector<Vec2> BoxCorners(Vec2 centre, Vec2 size, float angleDegrees);

}  // namespace engine
