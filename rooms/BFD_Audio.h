#pragma once

#include "core/sound/eSoundClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"

// The tune of a full-screen reveal: an intro once, then a loop until the screen closes, with the
// background music quiet meanwhile. Each reveal screen carries one and sets its own clips.
class BFD_Audio : public engine::Component {
public:
    void Fields(engine::FieldBinder& f) override;

    // Starts the tune over with this intro.
    void PlayAudio(eSoundClips value);
    void Stop();
    // The screen closes: the tune stops, its ending sounds and the music comes back.
    void CloseBFD();

    engine::Ref<engine::AudioSource> intro;
    engine::Ref<engine::AudioSource> loop;
    eSoundClips introClip = static_cast<eSoundClips>(0);
    eSoundClips loopClip = eSoundClips::BFD_LOOP;
    eSoundClips endClip = eSoundClips::BFD_LOOP_END;
    bool Mutes = true;
    // Seconds from the start of the intro to the start of the loop.
    float Delay = 1;

private:
    engine::Sequence RunBFDAudio();

    engine::SequenceHandle running;
};
