#pragma once

#include "core/sound/eSoundClips.h"
#include "engine/scene/Component.h"

// A fixed sound of a control or an animation, played through the sound service so the effects
// switch holds for it too.
class SoundClip : public engine::Component {
public:
    eSoundClips clip = eSoundClips::Bell;

    void Fields(engine::FieldBinder& f) override;
    virtual void PlaySound();

protected:
    // PlaySound on every click of the object's button; false when the object has none.
    bool PlayOnClicks();
};
