#pragma once

#include "engine/scene/Transform.h"

namespace engine {

class SceneObject;

// Where a collider or body lives. Interface elements (under a screen canvas) measure canvas units
// and room objects world units; each space steps in a physics world of its own, so the two never
// touch nor answer each other's queries.
enum class PhysicsSpace { Room, Interface };

// An object's space and how its world positions map into that space's units: the identity in the
// room, the root canvas's own units in the interface (canvases are never turned).
struct SpaceFrame {
    PhysicsSpace space = PhysicsSpace::Room;
    Affine2 toSpace;
    float scale = 1;  // space units per world unit
};
SpaceFrame FrameOf(const SceneObject& object);

}  // namespace engine
