/*
 * Lowers a room's droppings count when one is tapped away, with a puff of dust if the emitter
 * exists, and stores it under the room's key.
 */
#include "progression/PoopSpawner.h"

#include <algorithm>

#include "core/effects/GameEmmiterController.h"
#include "engine/assets/FieldBinder.h"
#include "engine/store/PrefStore.h"

void PoopSpawner::Fields(engine::FieldBinder& f) {
    f("roomID", roomID);
    f("minsBetweenPoops", minsBetweenPoops);
    f("maxPoops", maxPoops);
    f("poopPositions", poopPositions);
    f("totalPoops", totalPoops);
    f("coinTemplates", coinTemplates);
}

void PoopSpawner::TotalPoopsMinusOne(engine::Vec3 poopPosition) {
    if (GameEmmiterController* bursts = GameEmmiterController::instance.Get()) {
        bursts->EmmitAtPosition(eEmitterType::TapDust, {poopPosition.x, poopPosition.y + 0.25f}, kDustPuffs);
    }
    // A negative limit in the room's data counts as none.
    totalPoops = std::clamp(totalPoops - 1, 0, std::max(maxPoops, 0));
    // With a limit of 5, a count of 0 stays 0 and 9 falls to 5.
    engine::Prefs().SetInt(PoopsKey(roomID), totalPoops);
}
