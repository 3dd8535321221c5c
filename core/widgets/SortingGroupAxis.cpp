/*
 * Supplies HeightSorter with a sorting group to order: the bound one, or else the one found on the
 * same object.
 */
#include "core/widgets/SortingGroupAxis.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"

void SortingGroupAxis::Fields(engine::FieldBinder& f) {
    f("sortingAxis", sortingAxis);
    HeightSorter::Fields(f);
}

bool SortingGroupAxis::FindTarget() {
    if (!sortingAxis) sortingAxis = engine::RefTo(object().GetComponent<engine::SortingGroup>());
    return true;  // without a group it sorts nothing, quietly
}

void SortingGroupAxis::SetOrder(int order) {
    // The group may be absent, since FindTarget succeeds without one.
    if (sortingAxis) sortingAxis->sortingOrder = order;
}
