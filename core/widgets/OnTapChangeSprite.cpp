/*
 * Cycles a sprite through a list of pictures, one per tap. Awake fills in the unset references
 * from its own object, and each tap taken sets the next picture, plays the bounce if there is one,
 * and then runs the OnTap calls.
 */
#include "core/widgets/OnTapChangeSprite.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/util/Log.h"

void OnTapChangeSprite::Fields(engine::FieldBinder& f) {
    f("allSprites", allSprites);
    f("waitBetweenTaps", waitBetweenTaps);
    f("mainSprite", mainSprite);
    f("bounce", bounce);
    f("OnTap", OnTap);
}

void OnTapChangeSprite::Awake() {
    if (!mainSprite) mainSprite = engine::RefTo(object().GetComponent<engine::SpriteRenderer>());
    if (!bounce) bounce = engine::RefTo(object().GetComponent<ScaleTweener>());
    if (!mainSprite || allSprites.empty()) {
        engine::Log::Warning("OnTapChangeSprite on " + object().name() + ": " +
                             (mainSprite ? "no allSprites" : "no sprite") + " to change; taps do nothing");
    }
}

void OnTapChangeSprite::OnPointerClick(engine::PointerEventData&) {
    const float now = engine::Time::time();
    if (!mainSprite || allSprites.empty() || now <= lastTap) return;
    // Stores when taps count again, not when this one came.
    lastTap = now + waitBetweenTaps;
    ++step;
    // The step is raised first, so the first tap shows entry 1: three pictures come up as 1, 2, 0,
    // 1. The empty list was turned away above, which keeps the remainder from dividing by zero.
    mainSprite->sprite = allSprites[static_cast<std::size_t>(step) % allSprites.size()];
    if (bounce) bounce->PlayTween();
    engine::SceneCall::RunAll(OnTap, "OnTapChangeSprite on " + object().name());
}
