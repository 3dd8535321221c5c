/*
 * Binds a room's data asset and answers questions about its items, ownership and random points.
 * Ownership goes by UniqueID, item limits and item flags by RoomID, so both have to be set.
 * InitRoomItemData fills the two item lists, which are a snapshot: an item unlocked later shows up
 * after the next call.
 */
#include "rooms/RoomData.h"

#include "core/save/OrvoSave.h"
#include "engine/util/Random.h"
#include "rooms/ItemManager.h"
#include "engine/util/Log.h"

void RoomData::Fields(engine::FieldBinder& f) {
    BaseGameData::Fields(f);
    f("maxZoomValue", maxZoomValue);
    f("RoomID", RoomID);
    f.Struct(
        "Bounds",
        [](void* target, engine::FieldBinder& b) {
            auto& r = *static_cast<engine::Rect*>(target);
            b("x", r.x);
            b("y", r.y);
            b("width", r.width);
            b("height", r.height);
        },
        &Bounds);
}

bool RoomData::IsUnlocked() { return OrvoSave::GetFixedInt(OrvoSaveNames::FixedIntKeys::Room_, UniqueID) != 0; }

void RoomData::Unlock() { OrvoSave::SetFixedInt(OrvoSaveNames::FixedIntKeys::Room_, UniqueID, 1); }

int RoomData::RoomItemLimit() const {
    if (RoomID < 0 || RoomID >= static_cast<int>(ItemManager::RoomItemLimit.size())) {
        engine::Log::Warning("RoomData.RoomID " + std::to_string(RoomID) + " names no room; it has no items");
        return 0;
    }
    return ItemManager::RoomItemLimit[static_cast<std::size_t>(RoomID)];
}

void RoomData::InitRoomItemData() {
    // Emptied first so that a repeated call does not add the ids twice; an invalid RoomID leaves
    // both lists empty.
    UnlockedItems.clear();
    LockedItems.clear();
    for (int id = 0; id < RoomItemLimit(); ++id) {
        (ItemManager::IsItemUnlocked(id, RoomID) ? UnlockedItems : LockedItems).push_back(id);
    }
}

float RoomData::GetRandomInsideWidth(float SafeRange) const {
    // A width of 10 and a SafeRange of 1 give values from -4 to 4.
    const float half = Bounds.width / 2 - SafeRange;
    return engine::Random::Range(-half, half);
}

float RoomData::GetRandomInsideHeight(float /*SafeRange*/) const {
    const float half = Bounds.height / 2;
    return engine::Random::Range(-half, half);
}

engine::Vec3 RoomData::GetRandomPointInside(float /*SafeRange*/) const {
    const float x = engine::Random::Range(-3.7f, 3.7f);
    const float y = engine::Random::Range(-3.7f, 3.7f);
    return {x, y, 0};
}
