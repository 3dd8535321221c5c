#pragma once

// The room selector's items badge, for the item spot that places a room's last item: the spot
// lives in the room, the selector above it.
class IItemsBadge {
public:
    virtual ~IItemsBadge() = default;
    // Turns to the room's page, redraws it and plays its items badge.
    virtual void TotalItemsBFD(int page) = 0;
};
