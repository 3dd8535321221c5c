#pragma once

#include <span>
#include <vector>

#include "engine/assets/FieldBinder.h"
#include "engine/calls/SceneCall.h"
#include "engine/scene/Component.h"

// What a control checks when it shows: the loaded room's pets all owned, or (unused) its items.
enum class eDataStat { CatsLimit = 0, Items = 1 };
std::span<const engine::EnumName> EnumNames(eDataStat);

// Lets a control put itself away when what it offers is sold out: the one-more-pet offer once the
// room's roster is full.
class DisableOnStat : public engine::Component {
public:
    eDataStat stat = eDataStat::CatsLimit;
    std::vector<engine::SceneCall> DisableEvent;

    void Fields(engine::FieldBinder& f) override;
    void OnEnable() override;
};
