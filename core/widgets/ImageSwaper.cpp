#include "core/widgets/ImageSwaper.h"

#include <utility>

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/util/Log.h"

void ImageSwaper::Fields(engine::FieldBinder& f) {
    f("mRenderer", mRenderer);
    f("waitTime", waitTime);
    f("isEnabled", isEnabled);
    f("frames", frames);
}

void ImageSwaper::TriggerAnimation(std::vector<std::shared_ptr<engine::Sprite>> FramesToPlay, float WaitTime, int) {
    waitTime = WaitTime;
    frames = std::move(FramesToPlay);
    if (!Usable()) return;
    mRenderer->SetEnabled(true);
    isEnabled = true;
    TriggerNewFrame();
}

void ImageSwaper::TriggerNewFrame() {
    if (!Usable()) return;
    if (lastFrameIndex < 0 || static_cast<std::size_t>(lastFrameIndex) >= frames.size()) lastFrameIndex = 0;
    mRenderer->sprite = frames[static_cast<std::size_t>(lastFrameIndex)];
    lastTriggerTime = engine::Time::time() + waitTime;
    ++lastFrameIndex;
}

void ImageSwaper::FixedUpdate() {
    if (isEnabled && lastTriggerTime < engine::Time::time()) TriggerNewFrame();
}

bool ImageSwaper::Usable() {
    if (!mRenderer) mRenderer = engine::RefTo(object().GetComponent<engine::Image>());
    if (mRenderer && !frames.empty()) return true;
    if (!warned) {
        engine::Log::Warning("ImageSwaper on \"" + object().name() + "\" has " +
                             (mRenderer ? "no frames" : "no image") + " to play; it stays still");
        warned = true;
    }
    isEnabled = false;
    return false;
}
