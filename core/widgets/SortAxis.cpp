/*
 * Copies the object's height, through DepthOrder, into its sorting group's order. OnEnable arms
 * the sort. A static object sorts once in Start and then disables itself; others sort in each
 * Update until SetSortingToPortal disarms it.
 */
#include "core/widgets/SortAxis.h"

#include "core/widgets/DepthOrder.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"

void SortAxis::Fields(engine::FieldBinder& f) {
    f("lRenderer", lRenderer);
    f("isStatic", isStatic);
    f("shouldChange", shouldChange);
}

void SortAxis::OnEnable() {
    shouldChange = true;
    if (lRenderer) lRenderer->sortingLayerName = "Default";
}

void SortAxis::Start() {
    if (!isStatic) return;
    Sort();
    SetEnabled(false);
}

void SortAxis::Update() {
    if (shouldChange) Sort();
}

void SortAxis::SetSortingToPortal() {
    // Cleared first, or the next Update would overwrite the order set below.
    shouldChange = false;
    if (!lRenderer) return;
    lRenderer->sortingLayerName = "UI";
    lRenderer->sortingOrder = 1;
}

void SortAxis::Sort() {
    if (lRenderer) lRenderer->sortingOrder = DepthOrder(object().transform().position().y);
}
