#pragma once

#include <span>
#include <vector>

#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/util/Math.h"

// The kinds of world burst, and the emitter list's order.
enum class eEmitterType { Bubbles = 0, Dirt = 1, Heart = 2, Poof = 3, TapDust = 4, PoofRoziza = 5 };
std::span<const engine::EnumName> EnumNames(eEmitterType);

// The room's particle bursts: one emitter per kind, moved to each burst's point and emptied there
// at once (the emitters simulate in world space, so earlier bursts stay where they were).
class GameEmmiterController : public engine::Component {
public:
    // Published when it is created: the last one made wins.
    static inline engine::Ref<GameEmmiterController> instance;

    // One per eEmitterType.
    std::vector<engine::Ref<engine::ParticleSystem>> emitters;

    // A kind without an emitter is warned about and shows nothing.
    void EmmitAtPosition(eEmitterType emiterType, engine::Vec2 position, int Quantity);

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;
};
