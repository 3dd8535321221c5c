/*
 * Swaps a renderer's sprite between the idle and hold pictures.
 */
#include "core/widgets/OnHoldChangeSprite.h"

#include "engine/assets/FieldBinder.h"

void OnHoldChangeSprite::Fields(engine::FieldBinder& f) {
    f("spRenderer", spRenderer);
    f("idle", idle);
    f("hold", hold);
}

// A hold cut short by disabling does not leave the hold picture showing.
void OnHoldChangeSprite::OnEnable() { isHolding(false); }

void OnHoldChangeSprite::isHolding(bool value) {
    if (spRenderer) spRenderer->sprite = value ? hold : idle;
}
