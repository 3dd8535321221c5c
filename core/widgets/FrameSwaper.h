#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

// Plays pictures one after the other, looping for as long as the object lives. A new animation
// goes on from the frame the last one reached. Where the pictures go is the kind's own.
class FrameSwaper : public engine::Component {
public:
    // Game time at which the next frame is due.
    float lastTriggerTime = 0;
    int lastFrameIndex = 0;
    float waitTime = 0;
    bool isEnabled = false;
    std::vector<std::shared_ptr<engine::Sprite>> frames;

    // `Scale` is not used. No frames, or nowhere to show them: one warning, and nothing plays.
    void TriggerAnimation(std::vector<std::shared_ptr<engine::Sprite>> FramesToPlay, float WaitTime, int Scale);
    void TriggerNewFrame();

    void FixedUpdate() override;

protected:
    explicit FrameSwaper(std::string kindName) : kindName(std::move(kindName)) {}
    void BindFrameFields(engine::FieldBinder& f);

    // What is missing to show a frame ("no image"), or nothing.
    virtual const char* MissingTarget() = 0;
    virtual void EnableTarget() = 0;
    virtual void ShowFrame(const std::shared_ptr<engine::Sprite>& frame) = 0;

private:
    bool Usable();
    std::string kindName;
    bool warned = false;
};
