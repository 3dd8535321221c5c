#pragma once

#include "engine/util/Math.h"

namespace engine {

class SceneObject;

// What physics answers for pointer events on scene objects: the top-most object whose enabled 2D
// collider contains the world point, in draw order; null when none. Installed through Services.
class WorldRaycaster {
public:
    virtual ~WorldRaycaster() = default;
    virtual SceneObject* HitTest(Vec2 worldPoint) = 0;
};

}  // namespace engine
