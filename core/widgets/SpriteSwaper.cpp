/*
 * Directs the frames of FrameSwaper to one of two targets; the sprite renderer wins when both are
 * set.
 */
#include "core/widgets/SpriteSwaper.h"

#include "engine/assets/FieldBinder.h"

void SpriteSwaper::Fields(engine::FieldBinder& f) {
    f("mRenderer", mRenderer);
    f("mSprite", mSprite);
    BindFrameFields(f);
}

// Null means a target exists. EnableTarget and ShowFrame depend on that: without mRenderer they
// use mSprite untested.
const char* SpriteSwaper::MissingTarget() { return mRenderer || mSprite ? nullptr : "no sprite or image"; }

void SpriteSwaper::EnableTarget() {
    if (mRenderer) {
        mRenderer->SetEnabled(true);
    } else {
        mSprite->SetEnabled(true);
    }
}

void SpriteSwaper::ShowFrame(const std::shared_ptr<engine::Sprite>& frame) {
    if (mRenderer) {
        mRenderer->sprite = frame;
    } else {
        mSprite->sprite = frame;
    }
}
