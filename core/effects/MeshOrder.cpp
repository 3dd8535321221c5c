/*
 * Copies a sorting order and layer from the scene data to a drawable in Awake. Nothing here
 * applies them again, so changing the fields later does not move the drawable.
 */
#include "core/effects/MeshOrder.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Log.h"

void MeshOrder::Fields(engine::FieldBinder& f) {
    f("mRenderer", mRenderer);
    f("SortingOrder", SortingOrder);
    f("SortingLayerID", SortingLayerID);
}

void MeshOrder::Awake() {
    if (!mRenderer) mRenderer = engine::RefTo(object().GetComponent<engine::Drawable>());
    if (!mRenderer) {
        engine::Log::Warning("MeshOrder on " + object().name() + ": nothing drawn to place");
        return;
    }
    mRenderer->sortingOrder = SortingOrder;
    mRenderer->SetSortingLayerID(SortingLayerID);
}
