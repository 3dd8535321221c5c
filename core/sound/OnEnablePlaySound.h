#pragma once

#include "core/sound/eSoundClips.h"
#include "engine/scene/Component.h"

// The clip each time its object shows; `Faded` ducks the music under it.
class OnEnablePlaySound : public engine::Component {
public:
    eSoundClips clip = eSoundClips::Bell;
    bool Faded = false;

    void Fields(engine::FieldBinder& f) override;
    void OnEnable() override;
};
