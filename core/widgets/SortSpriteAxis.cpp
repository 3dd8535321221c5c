/*
 * Supplies HeightSorter with a target: FindTarget settles on a sprite renderer and SetOrder writes
 * the order to it.
 */
#include "core/widgets/SortSpriteAxis.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Log.h"

void SortSpriteAxis::Fields(engine::FieldBinder& f) {
    f("lRenderer", lRenderer);
    HeightSorter::Fields(f);
}

bool SortSpriteAxis::FindTarget() {
    // A renderer bound from the scene data wins; the object is searched only without one.
    if (!lRenderer) lRenderer = engine::RefTo(object().GetComponent<engine::SpriteRenderer>());
    if (lRenderer) return true;
    engine::Log::Warning("SortSpriteAxis on \"" + object().name() + "\" has no sprite to sort");
    SetEnabled(false);
    return false;
}

void SortSpriteAxis::SetOrder(int order) {
    if (lRenderer) lRenderer->sortingOrder = order;
}
