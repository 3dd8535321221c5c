#pragma once

#include <vector>

#include "core/data/BaseGameData.h"
#include "engine/render/Rect.h"
#include "engine/util/Math.h"

// The data asset of a room: its camera zoom, its extent and its id.
class RoomData : public BaseGameData {
public:
    void Fields(engine::FieldBinder& f) override;

    // Owned under "Room_" + UniqueID; unlike RoomController::IsRoomUnlocked, room 0 is no exception.
    bool IsUnlocked() override;
    // Stores the flag only: no event, and the registry's ordered list is not rebuilt.
    void Unlock() override;
    std::shared_ptr<engine::Sprite> GetSprite() override { return nullptr; }

    int RoomItemLimit() const;
    void InitRoomItemData();

    float GetRandomInsideWidth(float SafeRange) const;
    // The safe range is not applied to the height.
    float GetRandomInsideHeight(float SafeRange) const;
    // Anywhere in the fixed square the golden pet roams, whatever the room's extent.
    engine::Vec3 GetRandomPointInside(float SafeRange) const;

    float maxZoomValue = 5;
    int RoomID = 0;
    // Only the size is used, centred on the world origin.
    engine::Rect Bounds;
    std::vector<int> UnlockedItems;
    std::vector<int> LockedItems;
};
