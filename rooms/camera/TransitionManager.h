#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"

namespace engine {
class Material;
class RawImage;
class SceneObject;
class Texture;
}  // namespace engine

// The dissolve that covers the screen while the room changes and uncovers it afterwards. Raising
// the material's "_Threshold" from 0 to 1 covers the screen in the order its "_FadeTex" gradient
// gives; a tap blocker stays on from the start of the cover to the end of the uncover.
class TransitionManager : public engine::Component {
public:
    using Callback = std::function<void()>;

    static constexpr const char* ThresholdParameter = "_Threshold";
    static constexpr const char* FadeTextureParameter = "_FadeTex";
    // A slow frame advances the dissolve by no more than this, so none of it is skipped.
    static constexpr float kMaxStep = 0.05f;
    // Taps stay blocked this long (game time) after the screen is clear again.
    static constexpr float kReleaseDelay = 0.25f;

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;

    // Covers the screen; `FadeInFinished` runs once it is covered.
    void FadeIn(Callback FadeInFinished);
    // Uncovers the screen; `FadeOutFinished` runs once it is clear, just before taps are let through.
    void Fadeout(Callback FadeOutFinished);

    void SetFadeGradientTexture(std::shared_ptr<engine::Texture> fadeTexture);
    void SetFadeGradientMaterial(std::shared_ptr<engine::Material> fadeMaterial);
    std::shared_ptr<engine::Material> GetFadeGradientMaterial() const;
    // Real frame time when the dissolve ignores the game's time scale, else game frame time.
    float deltaTime() const;

    engine::Ref<engine::RawImage> uiImage;
    std::shared_ptr<engine::Texture> fadeInGradient;
    std::shared_ptr<engine::Texture> fadeOutGradient;
    float transitionInLength = 1.0f;
    float transitionOutLength = 0.3f;
    bool useUnscaledDeltaTime = true;
    engine::Ref<engine::SceneObject> TapBlocker;

private:
    engine::Sequence FadeInSequence(Callback done);
    engine::Sequence FadeOutSequence(Callback done);
    engine::Sequence Dissolve(float start, float end, float length);
    // Shows the whole texture and makes the image a tap target or not.
    void ResetImage(bool tapTarget);
    void SetThreshold(float threshold);
};
