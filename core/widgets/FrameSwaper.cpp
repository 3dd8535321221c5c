/*
 * Steps through a list of frames on a timer and leaves the showing to subclasses. TriggerAnimation
 * loads new frames and shows one at once; from then on FixedUpdate calls TriggerNewFrame when the
 * wait is over. Usable guards both ways in, so EnableTarget and ShowFrame run only after
 * MissingTarget has found nothing missing.
 */
#include "core/widgets/FrameSwaper.h"

#include <utility>

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/util/Log.h"

void FrameSwaper::BindFrameFields(engine::FieldBinder& f) {
    f("waitTime", waitTime);
    f("isEnabled", isEnabled);
    f("frames", frames);
}

void FrameSwaper::TriggerAnimation(std::vector<std::shared_ptr<engine::Sprite>> FramesToPlay, float WaitTime, int) {
    waitTime = WaitTime;
    frames = std::move(FramesToPlay);
    if (!Usable()) return;
    EnableTarget();
    isEnabled = true;
    TriggerNewFrame();
}

void FrameSwaper::TriggerNewFrame() {
    if (!Usable()) return;
    // The index was raised after the last frame shown, so it may equal the size: with 3 frames it
    // goes 2, 3, then back to 0. A new, shorter list is caught here too.
    if (lastFrameIndex < 0 || static_cast<std::size_t>(lastFrameIndex) >= frames.size()) lastFrameIndex = 0;
    ShowFrame(frames[static_cast<std::size_t>(lastFrameIndex)]);
    lastTriggerTime = engine::Time::time() + waitTime;
    ++lastFrameIndex;
}

void FrameSwaper::FixedUpdate() {
    if (isEnabled && lastTriggerTime < engine::Time::time()) TriggerNewFrame();
}

bool FrameSwaper::Usable() {
    const char* missing = MissingTarget();
    if (!missing && !frames.empty()) return true;
    if (!std::exchange(warned, true)) {
        engine::Log::Warning(kindName + " on \"" + object().name() + "\" has " + (missing ? missing : "no frames") +
                             " to play; it stays still");
    }
    // Stops FixedUpdate from trying again every step; a later TriggerAnimation with frames and a
    // target turns it back on.
    isEnabled = false;
    return false;
}
