/*
 * Gives FrameSwaper an interface image to show its frames on.
 */
#include "core/widgets/ImageSwaper.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

void ImageSwaper::Fields(engine::FieldBinder& f) {
    f("mRenderer", mRenderer);
    BindFrameFields(f);
}

const char* ImageSwaper::MissingTarget() {
    // Looks again at each check while no image is set. The base class checks this before
    // EnableTarget and ShowFrame, which therefore use mRenderer without a test.
    if (!mRenderer) mRenderer = engine::RefTo(object().GetComponent<engine::Image>());
    return mRenderer ? nullptr : "no image";
}

void ImageSwaper::EnableTarget() { mRenderer->SetEnabled(true); }

void ImageSwaper::ShowFrame(const std::shared_ptr<engine::Sprite>& frame) { mRenderer->sprite = frame; }
