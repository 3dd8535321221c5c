/*
 * Adds bubbles to the timed care tool: a stroke lathers at once, and between strokes a timer keeps
 * the bubbles coming.
 */
#include "pets/CatWashInteraction.h"

#include "core/effects/GameEmmiterController.h"
#include "engine/assets/FieldBinder.h"
#include "engine/time/Time.h"
#include "engine/util/Random.h"
#include "rooms/Doggo.h"

namespace {
constexpr float kWashGap = 0.35f;
constexpr float kBubbleGap = 0.15f;
}  // namespace

void CatWashInteraction::Fields(engine::FieldBinder& f) {
    f("WashTime", WashTime);
    f("WashHand", WashHand);
    f("washSFX", washSFX);
}

void CatWashInteraction::Begin() {
    TimedCareTool::Begin();
    // Zero lets the first check between strokes lather without a wait. PurrDelay is not reset
    // here, so the sound gap carries over from the last action.
    nextBubbles = 0;
}

void CatWashInteraction::Lather() {
    if (GameEmmiterController* bursts = GameEmmiterController::instance.Get()) {
        const engine::Vec2 spot = ZoneCentre() + engine::Random::InsideUnitCircle() * StrokeReach;
        bursts->EmmitAtPosition(eEmitterType::Bubbles, spot, engine::Random::Range(3, 8));
    }
    // Strokes restart this gap too: one at 2.00 s holds the next burst between strokes until after
    // 2.15 s.
    nextBubbles = engine::Time::time() + kBubbleGap;
}

void CatWashInteraction::Stroke(Doggo& pet) {
    Lather();
    AddHappyness(5, 9);
    pet.ReactToCare(eCatInteraction::Wash);
    PlayStrokeSound(washSFX, PurrDelay, kWashGap);
}

void CatWashInteraction::BetweenStrokes() {
    if (engine::Time::time() > nextBubbles) Lather();
}
