/*
 * Answers pointer queries from the physics world's point overlaps. Room hits are ranked by a key
 * taken from each object's drawable, and the greatest key wins; interface hits are returned
 * unranked, in the order the world lists them. The tap point goes the other way, from an object to
 * a place to press.
 */
#include "engine/physics/ColliderRaycaster.h"

#include <tuple>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Drawable.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/HierarchyOrder.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

// Layer decides first, then order, then path. Paths compare element by element, and a prefix is
// the smaller: {0, 1} sorts below {0, 1, 3}, so the deeper object counts as drawn later.
struct DrawKey {
    int layer = -1;
    int order = 0;
    std::vector<int> path;
    bool operator<(const DrawKey& other) const {
        return std::tie(layer, order, path) < std::tie(other.layer, other.order, other.path);
    }
};

DrawKey KeyOf(const SceneObject& object) {
    const Drawable* drawable = object.GetComponentInChildren<Drawable>();
    // A drawable further up is used only when the search downwards finds none.
    if (!drawable) drawable = object.GetComponentInParent<Drawable>();
    DrawKey key{.path = HierarchyPath(drawable ? drawable->object() : object)};
    if (drawable) {
        key.layer = SortingLayers::IndexOf(drawable->sortingLayerName);
        key.order = drawable->sortingOrder;
    }
    return key;
}

}  // namespace

SceneObject* ColliderRaycaster::HitTest(Vec2 worldPoint) {
    SceneObject* top = nullptr;
    DrawKey topKey;
    for (Collider* collider : physics.OverlapPointAll(worldPoint, PhysicsLayers::kAll, PhysicsSpace::Room)) {
        SceneObject& object = collider->object();
        DrawKey key = KeyOf(object);
        // The comparison is strict, so between equal keys the first one found stays.
        if (!top || topKey < key) {
            top = &object;
            topKey = std::move(key);
        }
    }
    return top;
}

std::vector<SceneObject*> ColliderRaycaster::InterfaceHits(Vec2 canvasPoint) {
    std::vector<SceneObject*> hits;
    for (Collider* collider : physics.OverlapPointAll(canvasPoint, PhysicsLayers::kAll, PhysicsSpace::Interface)) {
        hits.push_back(&collider->object());
    }
    return hits;
}

std::optional<Vec2> ColliderRaycaster::TapPoint(const SceneObject& object) {
    for (const Collider* collider : object.GetComponents<Collider>()) {
        if (collider->isActiveAndEnabled()) return collider->worldCentre();
    }
    return std::nullopt;
}

}  // namespace engine
