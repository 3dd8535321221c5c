#pragma once

#include <vector>

#include "pets/TimedCareTool.h"

// The washing hand: for five seconds it lathers the pet in bubbles while held over it, and each
// stroke cheers the pet up.
class CatWashInteraction : public TimedCareTool {
public:
    void Fields(engine::FieldBinder& f) override;

    float WashTime = 5;
    engine::Ref<engine::SceneObject> WashHand;
    // Earliest game time of the next wash sound.
    float PurrDelay = 0;
    std::vector<eSoundClips> washSFX{eSoundClips::WASH_1, eSoundClips::WASH_2, eSoundClips::WASH_3,
                                     eSoundClips::WASH_4};

protected:
    engine::SceneObject* PointerObject() const override { return WashHand.Get(); }
    float Duration() const override { return WashTime; }
    void Begin() override;
    void Stroke(Doggo& pet) override;
    void BetweenStrokes() override;

private:
    // A few bubbles somewhere on the pet.
    void Lather();

    // Earliest game time of the next bubble burst in this action.
    float nextBubbles = 0;
};
