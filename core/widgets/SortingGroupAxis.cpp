#include "core/widgets/SortingGroupAxis.h"

#include "core/widgets/DepthOrder.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"

void SortingGroupAxis::Fields(engine::FieldBinder& f) {
    f("sortingAxis", sortingAxis);
    f("FakeOffset", FakeOffset);
    f("isStatic", isStatic);
}

void SortingGroupAxis::Start() {
    if (!sortingAxis) sortingAxis = engine::RefTo(object().GetComponent<engine::SortingGroup>());
    if (!isStatic) return;
    Sort();
    SetEnabled(false);
}

void SortingGroupAxis::Update() { Sort(); }

void SortingGroupAxis::Sort() {
    if (sortingAxis) sortingAxis->sortingOrder = DepthOrder(object().transform().position().y, FakeOffset);
}
