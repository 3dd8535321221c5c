#pragma once

#include <vector>

#include "pets/TimedCareTool.h"

// The petting hand: for five seconds each stroke over the pet sends up hearts and cheers it up.
class CatPetinteraction : public TimedCareTool {
public:
    void Fields(engine::FieldBinder& f) override;

    float PetTime = 5;
    engine::Ref<engine::SceneObject> PettingHand;
    // Earliest game time of the next brush sound.
    float PurrDelay = 0;
    std::vector<eSoundClips> brushSFX{eSoundClips::BRUSH_1, eSoundClips::BRUSH_2, eSoundClips::BRUSH_3,
                                      eSoundClips::BRUSH_4};

protected:
    engine::SceneObject* PointerObject() const override { return PettingHand.Get(); }
    float Duration() const override { return PetTime; }
    void Stroke(Doggo& pet) override;
};
