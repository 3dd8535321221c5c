/*
 * Each time the control is enabled, runs its DisableEvent calls if the loaded room owns at least
 * MaxCats pets; with the stat set to Items, nothing runs.
 */
#include "rooms/DisableOnStat.h"

#include "engine/scene/SceneObject.h"
#include "rooms/CatManager.h"

std::span<const engine::EnumName> EnumNames(eDataStat) {
    static constexpr engine::EnumName names[] = {{"CatsLimit", 0}, {"Items", 1}};
    return names;
}

void DisableOnStat::Fields(engine::FieldBinder& f) {
    f("stat", stat);
    f("DisableEvent", DisableEvent);
}

void DisableOnStat::OnEnable() {
    if (stat == eDataStat::CatsLimit && static_cast<int>(CatManager::UnlockedCats().size()) >= CatManager::MaxCats) {
        engine::SceneCall::RunAll(DisableEvent, "DisableOnStat on " + object().name());
    }
}
