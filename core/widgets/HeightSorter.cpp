/*
 * Turns the object's height into a drawing order and hands it to the subclass through SetOrder.
 */
#include "core/widgets/HeightSorter.h"

#include "core/widgets/DepthOrder.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"

void HeightSorter::Fields(engine::FieldBinder& f) {
    f("FakeOffset", FakeOffset);
    f("isStatic", isStatic);
}

void HeightSorter::Start() {
    if (!FindTarget()) return;
    if (!isStatic) return;
    Sort();
    // Ends the per-frame Update, so the order just set stays.
    SetEnabled(false);
}

// At height 1.5 with offset 0.25 the order is -350.
void HeightSorter::Sort() { SetOrder(DepthOrder(object().transform().position().y, FakeOffset)); }
