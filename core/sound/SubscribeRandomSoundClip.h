#pragma once

#include <vector>

#include "core/sound/SoundClip.h"

// One of its clips, drawn afresh on every click of the object's button.
class SubscribeRandomSoundClip : public SoundClip {
public:
    std::vector<eSoundClips> clips;

    void Fields(engine::FieldBinder& f) override;
    void Awake() override { PlayOnClicks(); }
    void PlaySound() override;
};
