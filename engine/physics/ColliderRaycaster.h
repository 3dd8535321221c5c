#pragma once

#include "engine/ui/WorldRaycaster.h"

namespace engine {

class PhysicsWorld;

// Pointer hits on scene objects: of the enabled room colliders holding the point, the one drawn on
// top (its object's drawable, by sorting layer, order, then hierarchy); the interface's colliders
// for its canvases. Taps on an object with a collider press its centre.
class ColliderRaycaster : public WorldRaycaster {
public:
    explicit ColliderRaycaster(PhysicsWorld& physics) : physics(physics) {}
    SceneObject* HitTest(Vec2 worldPoint) override;
    std::vector<SceneObject*> InterfaceHits(Vec2 canvasPoint) override;
    std::optional<Vec2> TapPoint(const SceneObject& object) override;

private:
    PhysicsWorld& physics;
};

}  // namespace engine
