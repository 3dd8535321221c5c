#pragma once

#include "core/sound/SoundClip.h"

// The clip on every click of the button that must be on the same object.
class ButtonSoundClip : public SoundClip {
public:
    void Awake() override;
};
