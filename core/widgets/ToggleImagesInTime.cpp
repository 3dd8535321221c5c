/*
 * Cycles an image through a list of sprites in an endless sequence started by OnEnable. The
 * position lives in startItt, outside the sequence, so a restart resumes from it.
 */
#include "core/widgets/ToggleImagesInTime.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Log.h"

void ToggleImagesInTime::Fields(engine::FieldBinder& f) {
    f("img", img);
    f("images", images);
    f("startItt", startItt);
    f("timeBetweenChanges", timeBetweenChanges);
}

void ToggleImagesInTime::OnEnable() {
    if (!img) img = engine::RefTo(object().GetComponent<engine::Image>());
    if (!img || images.empty()) {
        if (!warned) {
            engine::Log::Warning("ToggleImagesInTime on " + object().name() + ": " + (img ? "no images" : "no image") +
                                 " to flip; it stays still");
        }
        warned = true;
        return;
    }
    // Drops a Flip still under way, so that two never advance startItt together.
    StopAllSequences();
    StartSequence(Flip());
}

engine::Sequence ToggleImagesInTime::Flip() {
    const int count = static_cast<int>(images.size());
    for (;;) {
        // The second remainder keeps a negative startItt in range: with 3 images, -1 gives -1,
        // then 2, then index 2.
        if (img) img->sprite = images[static_cast<std::size_t>(((startItt % count) + count) % count)];
        co_await engine::Wait(timeBetweenChanges);
        ++startItt;
    }
}
