#pragma once

#include "core/sound/SoundClip.h"

// The clip on every click of the object's button; an object without one stays silent.
class SubscribeSoundClip : public SoundClip {
public:
    void Awake() override { PlayOnClicks(); }
};
