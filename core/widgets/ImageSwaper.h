#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
}  // namespace engine

// Plays pictures one after the other on an interface image, looping for as long as the object
// lives. A new animation goes on from the frame the last one reached.
class ImageSwaper : public engine::Component {
public:
    void Fields(engine::FieldBinder& f) override;
    void FixedUpdate() override;

    // `Scale` is not used. No frames: one warning, and nothing plays.
    void TriggerAnimation(std::vector<std::shared_ptr<engine::Sprite>> FramesToPlay, float WaitTime, int Scale);
    void TriggerNewFrame();

    // The image; when unset, the one on this object.
    engine::Ref<engine::Image> mRenderer;
    // Game time at which the next frame is due.
    float lastTriggerTime = 0;
    int lastFrameIndex = 0;
    float waitTime = 0;
    bool isEnabled = false;
    std::vector<std::shared_ptr<engine::Sprite>> frames;

private:
    // One warning per swapper for what it lacks.
    bool Usable();
    bool warned = false;
};
