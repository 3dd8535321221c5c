#pragma once

#include "engine/scene/Ref.h"
#include "engine/util/Math.h"

namespace engine {

class SceneObject;

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

// What a pointer handler is told. Screen positions are pixels with y up.
struct PointerEventData {
    Vec2 position;                 // where the pointer is now
    Vec2 delta;                    // since the previous pointer event of this press
    Vec2 pressPosition;            // where it went down
    Vec2 pressWorldPosition;       // the world point the press hit (canvas units on a screen canvas)
    Vec2 worldPosition;            // the world point under the pointer now
    PointerButton button = PointerButton::Left;
    bool dragging = false;         // moved past the drag threshold during this press
    int clickCount = 0;
    Ref<SceneObject> pointerPress; // the object that took the press
    Ref<SceneObject> hit;          // what the pointer is over now
};

}  // namespace engine
