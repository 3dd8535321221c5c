/*
 * Asks the published GameEmmiterController for a burst at its object's position whenever it is
 * enabled. The controller is looked up each time, so one published later is found on the next
 * enable.
 */
#include "core/effects/ParticleOnEnable.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"

void ParticleOnEnable::Fields(engine::FieldBinder& f) { f("type", type); }

void ParticleOnEnable::OnEnable() {
    GameEmmiterController* bursts = GameEmmiterController::instance.Get();
    if (!bursts) {
        engine::Log::Warning("ParticleOnEnable on " + object().name() + ": no burst emitters in the scene");
        return;
    }
    bursts->EmmitAtPosition(type, object().transform().position(), engine::Random::Range(3, 5));
}
