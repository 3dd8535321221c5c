#pragma once

#include <optional>
#include <vector>

#include "engine/util/Math.h"

namespace engine {

class SceneObject;

// What physics answers for pointer events on scene objects: the top-most room object whose enabled
// 2D collider contains the world point, in draw order; null when none. Installed through Services.
class WorldRaycaster {
public:
    virtual ~WorldRaycaster() = default;
    virtual SceneObject* HitTest(Vec2 worldPoint) = 0;
    // The interface elements whose enabled collider contains a point in canvas units, in no order;
    // the canvas they are in decides which is on top.
    virtual std::vector<SceneObject*> InterfaceHits(Vec2 /*canvasPoint*/) { return {}; }
    // The world point a tap on the object presses: its collider's centre; none without one.
    virtual std::optional<Vec2> TapPoint(const SceneObject& /*object*/) { return std::nullopt; }
};

}  // namespace engine
