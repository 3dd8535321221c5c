#pragma once

#include "core/sound/eSoundClips.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

// The clip on every click of the button of its own object, which it keeps in `button`.
class ButtonSubscribeAndPlay : public engine::Component {
public:
    eSoundClips clip = eSoundClips::Bell;
    engine::Ref<engine::Button> button;

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;
    void PlaySound();
};
