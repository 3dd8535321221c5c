#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A rounded bar: two circles joined by a box, upright when it is taller than wide.
class CapsuleCollider : public Collider {
public:
    Vec2 size{1, 2};

    void Fields(FieldBinder& fields) override;
    void SetSize(Vec2 value);
    std::vector<ColliderPiece> Pieces(std::string& problem) const override;
};

}  // namespace engine
