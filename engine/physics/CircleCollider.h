/*
 * A round collider: one circle around the offset, with its radius in the object's units.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class CircleCollider : public Collider {
public:
    float radius = 0.5f;

    void Fields(FieldBinder& fields) override;
    void SetRadius(float value);
    std::vector<ColliderPiece> Pieces(std::string& problem) const override;
};

}  // namespace engine
