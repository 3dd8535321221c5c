/*
 * Blends an image between neighbouring colours of a list, using the position and timer kept by the
 * shared cycle base.
 */
#include "core/effects/ChangeColorOverTime.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Log.h"

void ChangeColorOverTime::Fields(engine::FieldBinder& f) {
    f("img", img);
    f("changes", changes);
    BindCycleFields(f);
}

void ChangeColorOverTime::Start() {
    if (img && !changes.empty()) return;
    engine::Log::Warning("ChangeColorOverTime on " + object().name() + ": " + (img ? "no changes" : "no img") +
                         " to blend; it stays still");
    SetEnabled(false);
}

void ChangeColorOverTime::Update() {
    if (!img || changes.empty()) return;
    // Nothing is needed at a step, since the colour is worked out afresh below. With three
    // colours, `itt` 2 and the timer at half of `timeLength`, the result is midway between the
    // last colour and the first.
    Advance([](int) {});
    const auto n = static_cast<int>(changes.size());
    img->color = engine::Color::Lerp(changes[static_cast<std::size_t>(WrapIndex(itt, n))],
                                     changes[static_cast<std::size_t>(WrapIndex(itt + 1, n))], timer / timeLength);
}
