#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"
#include "engine/ui/Image.h"

// The full-screen flash, with its camera sound, that a screenshot plays.
class FlashEffect : public engine::Component {
public:
    // Published once before the first frame.
    static inline engine::Ref<FlashEffect> instance;

    // Off except during a flash; the image on this object when none is set.
    engine::Ref<engine::Image> spriteIMG;

    // Switches the flash on and ends once it is off again, two frames later.
    engine::Sequence MakeFlashCo();
    // The same flash for a caller that does not wait for it.
    void MakeFlash();

    void Fields(engine::FieldBinder& f) override;
    void Start() override;

private:
    engine::Sequence FlashOff();
};
