#pragma once

#include <memory>

#include "core/widgets/FrameSwaper.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
}  // namespace engine

// Plays pictures one after the other on an interface image.
class ImageSwaper : public FrameSwaper {
public:
    ImageSwaper() : FrameSwaper("ImageSwaper") {}
    void Fields(engine::FieldBinder& f) override;

    // The image; when unset, the one on this object.
    engine::Ref<engine::Image> mRenderer;

protected:
    const char* MissingTarget() override;
    void EnableTarget() override;
    void ShowFrame(const std::shared_ptr<engine::Sprite>& frame) override;
};
