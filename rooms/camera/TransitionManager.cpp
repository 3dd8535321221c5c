/*
 * Plays a two-way screen dissolve by animating one float on the material of the RawImage beside
 * it. FadeIn and Fadeout each start a sequence that sets its gradient texture, runs Dissolve frame
 * by frame and then calls back. Neither stops the other, and both write the same threshold, so
 * Fadeout belongs after FadeInFinished has run. Without an image the setters do nothing, while the
 * sequences and callbacks still run.
 */
#include "rooms/camera/TransitionManager.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "core/sound/eSoundClips.h"
#include "engine/assets/FieldBinder.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RawImage.h"
#include "engine/util/Log.h"

void TransitionManager::Fields(engine::FieldBinder& f) {
    f("uiImage", uiImage);
    f("fadeInGradient", fadeInGradient);
    f("fadeOutGradient", fadeOutGradient);
    f("transitionInLength", transitionInLength);
    f("transitionOutLength", transitionOutLength);
    f("useUnscaledDeltaTime", useUnscaledDeltaTime);
    f("TapBlocker", TapBlocker);
}

void TransitionManager::Awake() {
    // The RawImage on this object replaces whatever Fields bound.
    uiImage = engine::RefTo(object().GetComponent<engine::RawImage>());
    if (!uiImage) {
        engine::Log::Error("TransitionManager on " + object().name() + " has no RawImage to dissolve");
        return;
    }
    // An image without a material gets its own, since the threshold and gradient live there.
    if (!uiImage->material) uiImage->material = std::make_shared<engine::Material>();
    SetThreshold(0);
}

void TransitionManager::FadeIn(Callback FadeInFinished) {
    engine::Log::Info("FadeIn");
    StartSequence(FadeInSequence(std::move(FadeInFinished)));
}

void TransitionManager::Fadeout(Callback FadeOutFinished) {
    engine::Log::Info("FadeOut");
    StartSequence(FadeOutSequence(std::move(FadeOutFinished)));
}

void TransitionManager::SetFadeGradientTexture(std::shared_ptr<engine::Texture> fadeTexture) {
    if (uiImage && uiImage->material) uiImage->material->SetTexture(FadeTextureParameter, std::move(fadeTexture));
}

void TransitionManager::SetFadeGradientMaterial(std::shared_ptr<engine::Material> fadeMaterial) {
    if (uiImage) uiImage->material = std::move(fadeMaterial);
}

std::shared_ptr<engine::Material> TransitionManager::GetFadeGradientMaterial() const {
    return uiImage ? uiImage->material : nullptr;
}

float TransitionManager::deltaTime() const {
    return useUnscaledDeltaTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
}

void TransitionManager::ResetImage(bool tapTarget) {
    if (!uiImage) return;
    uiImage->uvRect = {0, 0, 1, 1};
    uiImage->raycastTarget = tapTarget;
}

void TransitionManager::SetThreshold(float threshold) {
    if (uiImage && uiImage->material) uiImage->material->SetFloat(ThresholdParameter, threshold);
}

engine::Sequence TransitionManager::FadeInSequence(Callback done) {
    if (TapBlocker) TapBlocker->SetActive(true);
    ResetImage(true);
    SetFadeGradientTexture(fadeInGradient);
    SoundManager::Play(eSoundClips::PORTAL_IN);
    co_await Dissolve(0, 1, transitionInLength);
    if (done) done();
}

engine::Sequence TransitionManager::FadeOutSequence(Callback done) {
    SetFadeGradientTexture(fadeOutGradient);
    co_await Dissolve(1, 0, transitionOutLength);
    co_await engine::Wait(kReleaseDelay);
    // The image lets taps through first, but TapBlocker holds until the callback has returned.
    ResetImage(false);
    if (done) done();
    if (TapBlocker) TapBlocker->SetActive(false);
}

engine::Sequence TransitionManager::Dissolve(float start, float end, float length) {
    float elapsed = 0;
    while (elapsed < length) {
        // A hitch of 0.5 s counts as 0.05 s; the dissolve then takes longer than its length rather
        // than jumping.
        elapsed += std::min(deltaTime(), kMaxStep);
        const float t = engine::Clamp01(elapsed / length);
        // Squaring t gives a slow start and a fast finish: halfway through, a cover stands at 0.25
        // and an uncover at 0.75.
        SetThreshold(start + (end - start) * t * t);
        co_await engine::NextFrame();
    }
    // A length of 0 still ends on its end value.
    if (elapsed == 0) SetThreshold(end);
    // One more frame passes before the caller continues, even for a length of 0, which skips the
    // loop.
    co_await engine::NextFrame();
}
