#pragma once

#include <memory>

#include "core/widgets/FrameSwaper.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

// Plays pictures one after the other on a room sprite, or else on an interface image.
class SpriteSwaper : public FrameSwaper {
public:
    SpriteSwaper() : FrameSwaper("SpriteSwaper") {}
    void Fields(engine::FieldBinder& f) override;

    engine::Ref<engine::SpriteRenderer> mRenderer;
    engine::Ref<engine::Image> mSprite;  // when there is no sprite renderer

protected:
    const char* MissingTarget() override;
    void EnableTarget() override;
    void ShowFrame(const std::shared_ptr<engine::Sprite>& frame) override;
};
