/*
 * Plays a burst of particles at a given point from a list of emitters indexed by the kind's
 * number. Awake publishes the component for callers such as ParticleOnEnable.
 */
#include "core/effects/GameEmmiterController.h"

#include <string>

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Log.h"

std::span<const engine::EnumName> EnumNames(eEmitterType) {
    static constexpr engine::EnumName names[] = {{"Bubbles", 0}, {"Dirt", 1},    {"Heart", 2},
                                                 {"Poof", 3},    {"TapDust", 4}, {"PoofRoziza", 5}};
    return names;
}

void GameEmmiterController::Fields(engine::FieldBinder& f) { f("emitters", emitters); }

void GameEmmiterController::Awake() { instance = self<GameEmmiterController>(); }

void GameEmmiterController::EmmitAtPosition(eEmitterType emiterType, engine::Vec2 position, int Quantity) {
    const auto kind = static_cast<std::size_t>(emiterType);
    // The cast turns a negative kind into a huge number, so this one size check rejects both ends;
    // an empty slot gives null as well.
    engine::ParticleSystem* emitter = kind < emitters.size() ? emitters[kind].Get() : nullptr;
    if (!emitter) {
        engine::Log::Warning("GameEmmiterController: no emitter of kind " +
                             std::to_string(static_cast<int>(emiterType)));
        return;
    }
    // The move comes first so that the particles start from the new point.
    emitter->object().transform().SetPosition(position);
    emitter->Emit(Quantity);
}
