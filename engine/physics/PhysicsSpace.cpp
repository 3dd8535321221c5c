/*
 * Finds which space an object belongs to by walking up its parents. The walk never stops early, so
 * the outermost enabled canvas decides.
 */
#include "engine/physics/PhysicsSpace.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

SpaceFrame FrameOf(const SceneObject& object) {
    const Canvas* root = nullptr;
    for (const SceneObject* o = &object; o; o = o->parent()) {
        if (const Canvas* canvas = o->GetComponent<Canvas>(); canvas && canvas->enabled()) root = canvas;
    }
    if (!root || root->renderMode == RenderMode::WorldSpace) return {};
    const Affine2 toCanvas = root->object().transform().WorldMatrix().Inverse();
    // With a canvas scaled by 0.01 the inverse has a = d = 100, so the scale is sqrt(10000) = 100.
    return {PhysicsSpace::Interface, toCanvas, std::sqrt(std::abs(toCanvas.a * toCanvas.d - toCanvas.b * toCanvas.c))};
}

}  // namespace engine
