/*
 * Each enabling starts a sequence that waits timeToStart and then shows toShow; OnEnable itself
 * does not wait.
 */
#include "core/widgets/TapTapNow.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"

void TapTapNow::Fields(engine::FieldBinder& f) {
    f("timeToStart", timeToStart);
    f("toShow", toShow);
}

void TapTapNow::OnEnable() { StartSequence(ShowLater()); }

engine::Sequence TapTapNow::ShowLater() {
    co_await engine::Wait(timeToStart);
    engine::SetShown(toShow, true);
}
