/*
 * Starts a sequence on enabling that waits one frame and then shows rewardObject; disabling stops
 * it, so a component switched off within that frame shows nothing.
 */
#include "services/ads/ShowWhenAdIsReady.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"

void ShowWhenAdIsReady::Fields(engine::FieldBinder& f) { f("rewardObject", rewardObject); }

void ShowWhenAdIsReady::OnEnable() {
    StopAllSequences();
    StartSequence(WaitForVideo());
}

void ShowWhenAdIsReady::OnDisable() { StopAllSequences(); }

engine::Sequence ShowWhenAdIsReady::WaitForVideo() {
    co_await engine::NextFrame();
    engine::SetShown(rewardObject, true);
}
