#pragma once

#include <vector>

#include "core/sound/eSoundClips.h"
#include "engine/scene/Component.h"

// A list of clips that scene calls play by position.
class SoundClips : public engine::Component {
public:
    std::vector<eSoundClips> clips;

    void Fields(engine::FieldBinder& f) override;
    // An index outside the list is warned about and plays nothing.
    void PlaySound(int Index);
};
