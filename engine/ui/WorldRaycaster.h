#pragma once

#include <optional>

#include "engine/util/Math.h"

namespace engine {

class SceneObject;

// What physics answers for pointer events on scene objects: the top-most object whose enabled 2D
// collider contains the world point, in draw order; null when none. Installed through Services.
class WorldRaycaster {
public:
    virtual ~WorldRaycaster() = default;
    virtual SceneObject* HitTest(Vec2 worldPoint) = 0;
    // The world point a tap on the object presses: its collider's centre; none without one.
    virtual std::optional<Vec2> TapPoint(const SceneObject& /*object*/) { return std::nullopt; }
};

}  // namespace engine
