/*
 * Supplies the petting side of a timed care tool: what one stroke does to the pet, the hearts and
 * the sound.
 */
#include "pets/CatPetinteraction.h"

#include "core/effects/GameEmmiterController.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Log.h"
#include "rooms/Doggo.h"

namespace {
constexpr int kHearts = 5;
// Passed along with PurrDelay to space the sounds: one at 10.0 s holds the next until 10.55 s.
constexpr float kBrushGap = 0.55f;
}  // namespace

void CatPetinteraction::Fields(engine::FieldBinder& f) {
    f("PetTime", PetTime);
    f("PettingHand", PettingHand);
    f("brushSFX", brushSFX);
}

void CatPetinteraction::Stroke(Doggo& pet) {
    // Hearts are optional: without the emitter the stroke still adds happiness and gets the pet's
    // reaction.
    if (GameEmmiterController* bursts = GameEmmiterController::instance.Get()) {
        bursts->EmmitAtPosition(eEmitterType::Heart, PettingHand->transform().position(), kHearts);
    }
    AddHappyness(5, 9);
    pet.ReactToCare(eCatInteraction::Pet);
    PlayStrokeSound(brushSFX, PurrDelay, kBrushGap);
    engine::Log::Info("HELLO I'm Being pett!!" + pet.object().name());
}
